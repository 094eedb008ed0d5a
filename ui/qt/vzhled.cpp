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

namespace vzhled {

QSize klientNastroje(QSize vnejsi) { return vnejsi - QSize(8, 24); }
QSize klientOkna(QSize vnejsi) { return vnejsi - QSize(8, 27); }

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QFont pismo(const char* rodina, int pixely, bool tucne, bool kurziva, bool podtrzene) {
    QFont f(QString::fromLatin1(rodina));
    f.setPixelSize(pixely);
    f.setBold(tucne);
    f.setItalic(kurziva);
    f.setUnderline(podtrzene);
    return f;
}

void nahradPisma() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

QFont zakladni() { return pismo("MS Sans Serif", 11); }

QColor tlacitkova() { return QApplication::palette().color(QPalette::Button); }
QColor okenni() { return QApplication::palette().color(QPalette::Base); }

void barvy(QWidget* w, const QColor& pozadi, const QColor& text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, pozadi);
    p.setColor(QPalette::Window, pozadi);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
}

void priprav(QWidget* okno, const char* jmeno, std::string_view nadpis, QSize klient) {
    nahradPisma();  // whichever window comes first
    okno->setObjectName(jmeno);
    okno->setWindowTitle(q(nadpis));
    okno->setFont(zakladni());
    okno->setAutoFillBackground(true);
    barvy(okno, tlacitkova(), cerna);
    okno->resize(klient);
}

void naStred(QWidget* okno, QSize vnejsi) {
    const QScreen* s = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect r = s->availableGeometry();
    okno->move(r.center() - QPoint(vnejsi.width() / 2, vnejsi.height() / 2));
}

QLabel* popisek(QWidget* rodic, const char* jmeno, QPoint kde, const QString& text, const QFont& f,
                const QColor& barva) {
    auto* l = new QLabel(text, rodic);
    l->setObjectName(jmeno);
    l->setTextFormat(Qt::PlainText);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, barva);
    l->setPalette(p);
    l->move(kde);
    l->adjustSize();  // labels take the size of their caption
    return l;
}

void odkaz(QLabel* l, const QString& napoveda) {
    l->setCursor(Qt::PointingHandCursor);
    l->setToolTip(napoveda);
}

namespace {

// The texts were written to fit their panes line by line in the original face; where the
// substitute runs a little wider, the letters are set closer rather than wrap a line.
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

QPlainTextEdit* memo(QWidget* rodic, const Memo& m) {
    auto* w = new QPlainTextEdit(rodic);
    w->setObjectName(m.jmeno);
    w->setGeometry(m.r);
    w->setFont(m.pismo);
    barvy(w, m.pozadi, cerna);
    w->setReadOnly(m.jenCteni);
    w->setFrameStyle(m.ramecek ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
    // Like the panes of the original, no scroll bars; long lines wrap.
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QTextOption o = w->document()->defaultTextOption();
    o.setAlignment(m.zarovnani);
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    w->document()->setDefaultTextOption(o);
    // A narrow inner margin, as the panes had, so that the lines the layout was made for fit.
    w->document()->setDocumentMargin(1);
    QStringList radky;
    for (std::string_view r : m.radky) radky << q(r);
    vejdiSe(w, radky);
    w->setPlainText(radky.join('\n'));
    w->document()->setUndoRedoEnabled(!m.jenCteni);
    return w;
}

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, QRect r, std::string_view text) {
    auto* b = new QPushButton(q(text), rodic);
    b->setObjectName(jmeno);
    b->setGeometry(r);
    return b;
}

QFrame* bevel(QWidget* rodic, const char* jmeno, QRect r) {
    auto* b = new QFrame(rodic);
    b->setObjectName(jmeno);
    b->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    b->setLineWidth(1);
    b->setGeometry(r);
    return b;
}

QLabel* obrazek(QWidget* rodic, const char* jmeno, QRect r, const char* soubor) {
    auto* l = new QLabel(rodic);
    l->setObjectName(jmeno);
    l->setGeometry(r);
    l->setScaledContents(true);
    l->setPixmap(QPixmap(QString::fromLatin1(soubor)));
    return l;
}

}  // namespace vzhled
