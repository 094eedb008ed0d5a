// The look the windows share: fonts, colours, and the frame and the few kinds of control
// the side windows are made of.
#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string_view>
#include <vector>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vzhled {

// The window sizes were taken with the frame of the original platform around them: a 4-pixel
// sizing border, and a caption 16 pixels high on tool windows and 19 on the others. The
// client area is what is left; the window manager here draws its own frame around it.
QSize klientNastroje(QSize vnejsi);
QSize klientOkna(QSize vnejsi);

// The layout was drawn with the fonts of another platform; these faces keep its metrics.
void nahradPisma();

QString q(std::string_view s);
QFont pismo(const char* rodina, int pixely, bool tucne = false, bool kurziva = false, bool podtrzene = false);
QFont zakladni();  // MS Sans Serif, 11 pixels: the default font of every side window
QColor tlacitkova();  // the button face
QColor okenni();      // the background of text areas

// The colours the layout names.
inline const QColor cervena{0xFF, 0x00, 0x00}, zelena{0x00, 0x80, 0x00}, kastanova{0x80, 0x00, 0x00},
    modra{0x00, 0x00, 0xFF}, zluta{0xFF, 0xFF, 0x00}, cerna{0x00, 0x00, 0x00}, bila{0xFF, 0xFF, 0xFF};

// Name, caption, default font, button-face background and client size of a side window.
void priprav(QWidget* okno, const char* jmeno, std::string_view nadpis, QSize klient);
// Puts a window in the middle of the screen, taking its outer size as given.
void naStred(QWidget* okno, QSize vnejsi);

void barvy(QWidget* w, const QColor& pozadi, const QColor& text);

// A label of its own size at a position.
QLabel* popisek(QWidget* rodic, const char* jmeno, QPoint kde, const QString& text, const QFont& f,
                const QColor& barva = cerna);
// A label that looks like a web link: hand pointer and a hint; clicking it does nothing.
void odkaz(QLabel* l, const QString& napoveda);

struct Memo {
    const char* jmeno;
    QRect r;
    std::vector<std::string_view> radky;
    QFont pismo;
    QColor pozadi;
    Qt::Alignment zarovnani = Qt::AlignLeft;
    bool jenCteni = true;
    bool ramecek = true;
};
QPlainTextEdit* memo(QWidget* rodic, const Memo& m);

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, QRect r, std::string_view text);
QFrame* bevel(QWidget* rodic, const char* jmeno, QRect r);
// A picture from the data folder, shown at its rectangle.
QLabel* obrazek(QWidget* rodic, const char* jmeno, QRect r, const char* soubor);

}  // namespace vzhled
