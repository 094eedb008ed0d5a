// The look the windows share: fonts, colours, and the frame and the few kinds of control
// the windows are made of.
#pragma once
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <string_view>
#include <vector>

#include "ui/popis_okna.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vzhled {

// The window sizes are outer sizes that include a frame: a 4-pixel sizing border, and a
// caption 16 pixels high on tool windows and 19 on the others. The client area is what is
// left; the window manager draws its own frame around it.
QSize klientNastroje(QSize vnejsi);
QSize klientOkna(QSize vnejsi);

QString q(std::string_view s);
// A font of the layout. The layout names its faces "MS Sans Serif", "Arial" and "Times New
// Roman" and is measured in faces of their metrics; the font asks for those faces by their
// own names (Liberation, then Nimbus of the URW set, then Arimo and Tinos), so that no match
// is tried for a family the machine does not have and no face of other metrics comes first.
QFont pismo(const char* rodina, int pixely, bool tucne = false, bool kurziva = false, bool podtrzene = false);
QFont zakladni();  // MS Sans Serif, 11 pixels: the default font of every window

// The colours were chosen against a light grey button face with black text, so every window
// and box of the game keeps this light palette whatever the desktop's.
const QPalette& paleta();
void svetla(QWidget* okno);
QColor tlacitkova();  // the button face
QColor okenni();      // the background of text areas: white

// Set while the main window is shown for the first time: the side windows it owns are polished
// with it then, and make their controls only after its first frame (or at their own showing).
inline bool odlozitOkna = false;

// The colours the layout names.
inline const QColor cervena{0xFF, 0x00, 0x00}, zelena{0x00, 0x80, 0x00}, kastanova{0x80, 0x00, 0x00},
    modra{0x00, 0x00, 0xFF}, zluta{0xFF, 0xFF, 0x00}, cerna{0x00, 0x00, 0x00}, bila{0xFF, 0xFF, 0xFF},
    limetkova{0x00, 0xFF, 0x00}, modrozelena{0x00, 0x80, 0x80}, seda{0x80, 0x80, 0x80};

// Name, caption, default font, palette, button-face background and client size of a window.
void priprav(QWidget* okno, const kravalon::popis::OknoPopis& popis, QSize klient);
// Puts a window in the middle of the screen, in the same place at every showing.
void naStred(QWidget* okno);

void barvy(QWidget* w, const QColor& pozadi, const QColor& text);

// A label of its own size at a position.
QLabel* popisek(QWidget* rodic, const char* jmeno, QPoint kde, const QString& text, const QFont& f,
                const QColor& barva = cerna);
// A label in a rectangle of the layout. Where the installed face runs a pixel or two wider
// than the rectangle, the letters are set closer so that nothing is cut off.
QLabel* popisek(QWidget* rodic, const char* jmeno, QRect r, const QString& text, const QFont& f,
                const QColor& barva, Qt::Alignment zarovnani);
// A label that looks like a web link: hand pointer and the hint of `p`; clicking it does nothing.
void odkaz(QLabel* l, const kravalon::popis::Prvek& p);

struct Memo {
    const char* jmeno;
    QRect r;
    std::vector<std::string_view> radky;
    QFont pismo;
    QColor pozadi;
    Qt::Alignment zarovnani = Qt::AlignLeft;
    bool jenCteni = true;
    bool ramecek = true;
    QColor text = cerna;
};
QPlainTextEdit* memo(QWidget* rodic, const Memo& m);
// The same for a pane made by the caller (of a class of its own).
QPlainTextEdit* memo(QPlainTextEdit* w, const Memo& m);

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, QRect r, std::string_view text);
QFrame* bevel(QWidget* rodic, const char* jmeno, QRect r, bool vyvyseny = false);
// A picture from the data folder, shown at its rectangle.
QLabel* obrazek(QWidget* rodic, const char* jmeno, QRect r, const char* soubor);
// A control's hint, and what a screen reader calls it and says of it, as the chrome table has them.
void popis(QWidget* w, const kravalon::popis::Prvek& p);

}  // namespace vzhled
