#include "ui/qt/vzhled.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>

#include "base/soubor.h"
#include "game/mista.h"
#include <QStringList>

namespace vzhled {

QSize klientNastroje(QSize vnejsi) { return vnejsi - QSize(8, 24); }
QSize klientOkna(QSize vnejsi) { return vnejsi - QSize(8, 27); }

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QFont pismo(const char* rodina, int pixely, bool tucne, bool kurziva, bool podtrzene) {
    // The faces of the layout's metrics, in the order they are preferred; the first one
    // installed is taken, and with none of them the generic family.
    static const QStringList bezpatkove{"Liberation Sans", "Nimbus Sans", "Nimbus Sans L", "Arimo", "Sans Serif"},
        patkove{"Liberation Serif", "Nimbus Roman", "Nimbus Roman No9 L", "Tinos", "Serif"};
    QFont f;
    f.setFamilies(std::string_view(rodina) == "Times New Roman" ? patkove : bezpatkove);
    f.setPixelSize(pixely);
    f.setBold(tucne);
    f.setItalic(kurziva);
    f.setUnderline(podtrzene);
    // Glyphs drawn from their outlines as they are: fitting each to the pixel grid was a quarter
    // of the instructions of the first frame, for a difference hardly to be seen at these sizes.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QFont zakladni() { return pismo("MS Sans Serif", 11); }

const QPalette& paleta() {
    static const QPalette p = [] {
        // A light grey face, white text areas and black text, with the shades of the face
        // for frames and bevels.
        const QColor face(0xEF, 0xEF, 0xEF), light = face.lighter(150), mid = face.darker(130),
                     dark = face.darker(150), shadow = dark.darker(135);
        QPalette x(cerna, face, light, dark, mid, cerna, bila, bila, face);
        x.setColor(QPalette::Button, face);
        x.setColor(QPalette::ButtonText, cerna);
        x.setColor(QPalette::Midlight, mid.lighter(110));
        x.setColor(QPalette::Shadow, shadow);
        x.setColor(QPalette::AlternateBase, face.darker(105));
        x.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
        x.setColor(QPalette::ToolTipText, cerna);
        x.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
        x.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
        x.setColor(QPalette::HighlightedText, bila);
        x.setColor(QPalette::Link, modra);
        x.setColor(QPalette::LinkVisited, QColor(0xFF, 0x00, 0xFF));
        const QColor sedy(0xBE, 0xBE, 0xBE);
        for (QPalette::ColorRole r : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            x.setColor(QPalette::Disabled, r, sedy);
        x.setColor(QPalette::Disabled, QPalette::Base, face);
        x.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
        // Every role of every group is set, so nothing of the desktop's palette shows through.
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto skupina = static_cast<QPalette::ColorGroup>(g);
                const auto role = static_cast<QPalette::ColorRole>(r);
                if (role == QPalette::NoRole) continue;
                x.setBrush(skupina, role, x.brush(skupina, role));
            }
        return x;
    }();
    return p;
}

void svetla(QWidget* okno) { okno->setPalette(paleta()); }

QColor tlacitkova() { return paleta().color(QPalette::Button); }
QColor okenni() { return paleta().color(QPalette::Base); }

void barvy(QWidget* w, const QColor& pozadi, const QColor& text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, pozadi);
    p.setColor(QPalette::Window, pozadi);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
}

void priprav(QWidget* okno, const kravalon::popis::OknoPopis& popis, QSize klient) {
    okno->setObjectName(q(popis.jmeno));
    okno->setWindowTitle(q(popis.nadpis));
    okno->setFont(zakladni());
    svetla(okno);
    okno->setAutoFillBackground(true);
    okno->resize(klient);
}

void naStred(QWidget* okno) {
    const QScreen* s = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect r = s->availableGeometry();
    // The client area is placed, not the frame: the frame's size is not known before the first
    // showing, and a position given for the frame lands the window lower at every later one.
    okno->setGeometry(QRect(r.center() - QPoint(okno->width() / 2, okno->height() / 2), okno->size()));
}

namespace {

void barvaTextu(QLabel* l, const QColor& barva) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, barva);
    l->setPalette(p);
}

QLabel* novyPopisek(QWidget* rodic, const char* jmeno, const QString& text, const QFont& f, const QColor& barva) {
    auto* l = new QLabel(text, rodic);
    l->setObjectName(jmeno);
    l->setTextFormat(Qt::PlainText);
    l->setFont(f);
    barvaTextu(l, barva);
    return l;
}

// Sets the letters of a label closer where its caption runs wider than its rectangle.
void vejdiSe(QLabel* l) {
    const double navic = QFontMetricsF(l->font()).horizontalAdvance(l->text()) - l->width();
    if (navic <= 0 || l->text().isEmpty()) return;
    // Qt keeps the spacing in 64ths of a pixel: rounded up, so that the caption ends inside.
    const double mezera = std::ceil(navic / l->text().size() * 64) / 64;
    QFont f = l->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, std::max(-1.0, -mezera));
    l->setFont(f);
}

// The texts were written to fit their panes line by line; where the installed face runs a
// little wider, the letters are set closer rather than wrap a line.
void vejdiSe(QPlainTextEdit* w, const QStringList& radky) {
    const QFontMetricsF fm(w->font());
    const double sirka = w->width() - 2 * w->frameWidth() - 2 * w->document()->documentMargin() - 1;
    double mezera = 0;
    for (const QString& r : radky) {
        const double navic = fm.horizontalAdvance(r) - sirka;
        if (navic > 0 && !r.isEmpty()) mezera = std::min(mezera, -navic / r.size());
    }
    if (mezera == 0) return;
    QFont f = w->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, std::max(-1.0, mezera));
    w->setFont(f);
}

}  // namespace

QLabel* popisek(QWidget* rodic, const char* jmeno, QPoint kde, const QString& text, const QFont& f,
                const QColor& barva) {
    QLabel* l = novyPopisek(rodic, jmeno, text, f, barva);
    l->move(kde);
    l->adjustSize();  // labels take the size of their caption
    return l;
}

QLabel* popisek(QWidget* rodic, const char* jmeno, QRect r, const QString& text, const QFont& f,
                const QColor& barva, Qt::Alignment zarovnani) {
    QLabel* l = novyPopisek(rodic, jmeno, text, f, barva);
    l->setGeometry(r);
    l->setAlignment(zarovnani);
    vejdiSe(l);
    return l;
}

void odkaz(QLabel* l, const kravalon::popis::Prvek& p) {
    l->setCursor(Qt::PointingHandCursor);
    popis(l, p);
}

QPlainTextEdit* memo(QWidget* rodic, const Memo& m) { return memo(new QPlainTextEdit(rodic), m); }

QPlainTextEdit* memo(QPlainTextEdit* w, const Memo& m) {
    w->setObjectName(m.jmeno);
    w->setGeometry(m.r);
    w->setFont(m.pismo);
    barvy(w, m.pozadi, m.text);
    w->setReadOnly(m.jenCteni);
    // A read-only pane can still be read by the keyboard, as a screen reader's user does.
    if (m.jenCteni) w->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    w->setFrameStyle(m.ramecek ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
    // The panes show no scroll bars; long lines wrap at the pane's width.
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QTextOption o = w->document()->defaultTextOption();
    o.setAlignment(m.zarovnani);
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    w->document()->setDefaultTextOption(o);
    // A narrow inner margin, so that the lines the layout was made for fit.
    w->document()->setDocumentMargin(1);
    w->setTabChangesFocus(true);
    w->setFocusPolicy(Qt::StrongFocus);
    w->viewport()->setCursor(Qt::ArrowCursor);
    if (!m.radky.empty()) {
        QStringList radky;
        for (std::string_view r : m.radky) radky << q(r);
        vejdiSe(w, radky);
        w->setPlainText(radky.join('\n'));
    }
    w->document()->setUndoRedoEnabled(!m.jenCteni);
    return w;
}

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, QRect r, std::string_view text) {
    auto* b = new QPushButton(q(text), rodic);
    b->setObjectName(jmeno);
    b->setGeometry(r);
    return b;
}

QFrame* bevel(QWidget* rodic, const char* jmeno, QRect r, bool vyvyseny) {
    auto* b = new QFrame(rodic);
    b->setObjectName(jmeno);
    b->setFrameStyle(QFrame::Panel | (vyvyseny ? QFrame::Raised : QFrame::Sunken));
    b->setLineWidth(1);
    b->setGeometry(r);
    return b;
}

QLabel* obrazek(QWidget* rodic, const char* jmeno, QRect r, const char* soubor) {
    auto* l = new QLabel(rodic);
    l->setObjectName(jmeno);
    l->setGeometry(r);
    l->setScaledContents(true);
    // Read through the program's file reader, as every game file is: a FIFO or a device in a
    // picture's place is no picture, never a hang, and a huge file is read only so far. A
    // missing or unreadable picture leaves the place blank.
    std::string bajty;
    QPixmap obraz;
    if (kravalon::nactiSoubor(soubor, bajty, kravalon::nejvicObrazku))
        obraz.loadFromData(reinterpret_cast<const uchar*>(bajty.data()), static_cast<uint>(bajty.size()));
    l->setPixmap(obraz);
    return l;
}

void popis(QWidget* w, const kravalon::popis::Prvek& p) {
    if (!p.napoveda.empty()) w->setToolTip(q(p.napoveda));
    if (!p.nazev.empty()) w->setAccessibleName(q(p.nazev));
    if (!p.popis.empty()) w->setAccessibleDescription(q(p.popis));
}

}  // namespace vzhled
