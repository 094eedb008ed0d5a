#include "ui/qt/hlavni_form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "ui/qt/vzhled.h"

using namespace kravalon;

namespace {

constexpr int sirka = 632, vyska = 399;  // the client area below the menu bar

// The command log: its viewport can stop short of the pane's bottom edge.
class Log : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    using QPlainTextEdit::setViewportMargins;
};

// The latest answer, for a screen reader: an object of its own that shows up with each answer
// as a notification does. It draws nothing and takes neither the mouse nor the focus.
class Oznameni : public QWidget {
public:
    explicit Oznameni(QWidget* rodic) : QWidget(rodic) {
        setObjectName("Oznameni");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
    QString text;
};

class OznameniPristup : public QAccessibleWidget {
public:
    explicit OznameniPristup(Oznameni* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Oznameni*>(widget())->text : QString();
    }
};

QAccessibleInterface* pristupOznameni(const QString& trida, QObject* o) {
    if (trida != QLatin1String("QWidget") || !o || o->objectName() != QLatin1String("Oznameni")) return nullptr;
    return new OznameniPristup(static_cast<Oznameni*>(o));
}

// A ring around the pane that has the focus, drawn over the pane's frame.
class FokusRamecek : public QWidget {
public:
    explicit FokusRamecek(QWidget* rodic) : QWidget(rodic) {
        setObjectName("FokusRamecek");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    void kolem(QWidget* w) {
        if (!w) return hide();
        setGeometry(w->geometry());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// --- The layout ----------------------------------------------------------------------------

enum class Druh { ramecek, popisek, obrazek, pane, stavovyRadek, prikazovyRadek, panel };
enum class Barva { okno, tlacitkova, cerna, bila, seda, cervena, limetkova, modrozelena, modra };

struct Pismo {
    const char* rodina = nullptr;  // null: the window's default font
    int pixely = 0;
    bool tucne = false;
};

// One control of the main window: where it lies and how it looks. Its caption, hint and
// screen-reader name are the chrome table's (ui/popis_okna.h), found by its name.
struct Ovladac {
    const char* jmeno;
    Druh druh;
    QRect r;
    Pismo pismo;
    Barva pozadi, popredi;
    Qt::Alignment zarovnani;
    Pane Okno::*pane;  // for a pane: which pane of the window model it shows
    bool jenCteni, ramecek;
};

constexpr Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignTop, stred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Pismo zaklad{}, ms11b{"MS Sans Serif", 11, true}, ms13{"MS Sans Serif", 13},
    ms13b{"MS Sans Serif", 13, true}, ms16b{"MS Sans Serif", 16, true}, ms11{"MS Sans Serif", 11},
    arial13{"Arial", 13}, arial13b{"Arial", 13, true}, times21b{"Times New Roman", 21, true};
constexpr Barva O = Barva::okno, TV = Barva::tlacitkova;

// In the order they lie: a later control covers an earlier one where they overlap. The
// school's name lines are centred in rectangles their text fills exactly.
// clang-format off
const Ovladac rozvrzeni[] = {
//   name           kind                    rectangle              font      background, text colour   alignment         pane          r-o    frame
    {"Bevel3",      Druh::ramecek,          {240, 304, 225, 73},   zaklad,   O,  Barva::cerna,       vlevo,            nullptr,      true,  true},
    {"Bevel5",      Druh::ramecek,          {8, 8, 617, 145},      zaklad,   O,  Barva::cerna,       vlevo,            nullptr,      true,  true},
    {"Bevel1",      Druh::ramecek,          {312, 160, 153, 105},  zaklad,   O,  Barva::cerna,       vlevo,            nullptr,      true,  true},
    {"Bevel2",      Druh::ramecek,          {472, 160, 153, 217},  zaklad,   O,  Barva::cerna,       vlevo,            nullptr,      true,  true},
    {"Label1",      Druh::popisek,          {360, 163, 56, 24},    times21b, O,  Barva::cervena,     vlevo,            nullptr,      true,  true},
    {"Label2",      Druh::popisek,          {496, 163, 109, 24},   times21b, O,  Barva::cervena,     vlevo,            nullptr,      true,  true},
    {"Image1",      Druh::obrazek,          {246, 308, 75, 65},    zaklad,   O,  Barva::cerna,       vlevo,            nullptr,      true,  true},
    {"Label3",      Druh::popisek,          {334, 308, 119, 13},   zaklad,   O,  Barva::cerna,       stred,            nullptr,      true,  true},
    {"Label4",      Druh::popisek,          {326, 324, 134, 13},   zaklad,   O,  Barva::cerna,       stred,            nullptr,      true,  true},
    {"Label5",      Druh::popisek,          {334, 340, 117, 13},   zaklad,   O,  Barva::cerna,       stred,            nullptr,      true,  true},
    {"Label6",      Druh::popisek,          {341, 352, 106, 20},   ms16b,    O,  Barva::cerna,       stred,            nullptr,      true,  true},
    {"Memo4",       Druh::pane,             {8, 160, 225, 193},    ms11,     Barva::seda, Barva::bila, Qt::AlignHCenter, &Okno::Memo4, true,  true},
    {"Memo6",       Druh::pane,             {8, 336, 225, 33},     arial13b, TV, Barva::cerna,       Qt::AlignHCenter, &Okno::Memo6, false, false},
    {"Memo1",       Druh::pane,             {16, 16, 601, 129},    ms11b,    Barva::cerna, Barva::limetkova, Qt::AlignLeft, &Okno::Memo1, true, true},
    {"StatusBar1",  Druh::stavovyRadek,     {0, 380, 632, 19},     zaklad,   O,  Barva::cerna,       stred,            nullptr,      true,  true},
    {"Memo2",       Druh::pane,             {320, 184, 137, 73},   ms13,     TV, Barva::cerna,       Qt::AlignHCenter, &Okno::Memo2, true,  true},
    {"Memo3",       Druh::pane,             {480, 184, 137, 185},  ms13,     TV, Barva::cerna,       Qt::AlignHCenter, &Okno::Memo3, true,  true},
    {"Memo5",       Druh::pane,             {242, 176, 61, 80},    ms13b,    TV, Barva::modrozelena, Qt::AlignHCenter, &Okno::Memo5, true,  false},
    {"StaticText9", Druh::popisek,          {8, 362, 50, 17},      zaklad,   O,  Barva::cerna,       vlevo,            nullptr,      true,  true},
    {"Edit1",       Druh::prikazovyRadek,   {56, 357, 177, 21},    zaklad,   O,  Barva::cerna,       vlevo,            nullptr,      false, true},
    {"Panel2",      Druh::panel,            {240, 272, 225, 25},   arial13,  TV, Barva::modra,       Qt::AlignCenter,  nullptr,      true,  true},
};
// clang-format on

// The order the Tab key takes through the window.
const char* const poradiTabulatoru[] = {"Memo1", "Edit1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"};

QColor barva(Barva b) {
    switch (b) {
        case Barva::okno:
        case Barva::tlacitkova: return vzhled::tlacitkova();
        case Barva::cerna: return vzhled::cerna;
        case Barva::bila: return vzhled::bila;
        case Barva::seda: return vzhled::seda;
        case Barva::cervena: return vzhled::cervena;
        case Barva::limetkova: return vzhled::limetkova;
        case Barva::modrozelena: return vzhled::modrozelena;
        case Barva::modra: return vzhled::modra;
    }
    return vzhled::cerna;
}

QFont pismo(const Pismo& p, const QFont& vychozi) {
    return p.rodina ? vzhled::pismo(p.rodina, p.pixely, p.tucne) : vychozi;
}

// Three sunken panels; the last runs to the bar's right edge, whatever its own width.
QWidget* stavovyRadek(QWidget* plocha, const Ovladac& o) {
    auto* bar = new QStatusBar(plocha);
    bar->setObjectName(o.jmeno);
    bar->setSizeGripEnabled(false);
    bar->setGeometry(o.r);
    const int sirky[] = {180, 390, 300};
    int x = 0;
    for (int i = 0; i < 3; ++i) {
        const int w = i == 2 ? o.r.width() - x : sirky[i] - 2;
        const popis::Prvek& p = popis::hlavni(popis::stavovyRadek[static_cast<std::size_t>(i)]);
        auto* panel = new QLabel(vzhled::q(p.text), bar);
        panel->setObjectName(vzhled::q(p.jmeno));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
        panel->setAlignment(Qt::AlignCenter);
        panel->setGeometry(x, 2, w, 17);
        vzhled::popis(panel, p);
        x += sirky[i];
    }
    return bar;
}

void zarovnej(QPlainTextEdit* m, Qt::Alignment a) {
    QTextOption o = m->document()->defaultTextOption();
    if (o.alignment() == a) return;
    o.setAlignment(a);
    m->document()->setDefaultTextOption(o);
}

}  // namespace

Thlavni_form::Thlavni_form(kravalon::Mista mista, QWidget* parent)
    : QMainWindow(parent), hra_(*this, std::move(mista)) {
    setObjectName("hlavni_form");
    vzhled::svetla(this);
    setWindowTitle(vzhled::q(popis::nadpisHlavniho));
    // A single fixed border: system menu, minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    postavMenu();
    postavOkno();
    setFixedSize(sirka, vyska + menuBar()->sizeHint().height());
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - QPoint(width() / 2, height() / 2));

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Thlavni_form::zmenaFokusu);
    obnov();
}

void Thlavni_form::pripoj(const VedlejsiOkna& okna) { okna_ = okna; }

// --- Building the window -----------------------------------------------------------------

void Thlavni_form::postavMenu() {
    QMenuBar* lista = menuBar();
    lista->setObjectName(vzhled::q(popis::jmenoMenu));
    lista->setAccessibleName(vzhled::q(popis::nazevMenu));
    for (const popis::Nabidka& n : popis::nabidky) {
        QMenu* menu = lista->addMenu(vzhled::q(n.titulek));
        menu->setObjectName(vzhled::q(n.jmeno));
        for (const popis::PolozkaMenu& p : n.polozky) {
            if (p.oddelovac()) {
                menu->addSeparator()->setObjectName(vzhled::q(p.jmeno));
                continue;
            }
            QAction* a = menu->addAction(vzhled::q(p.text));
            a->setObjectName(vzhled::q(p.jmeno));
            a->setShortcut(QKeySequence(vzhled::q(p.klavesa)));
            const Polozka polozka = p.polozka;
            connect(a, &QAction::triggered, this, [this, polozka] { volej([&] { hra_.menu(polozka); }); });
            if (polozka == Polozka::Novhra1) Novhra1_ = a;
            if (polozka == Polozka::Uloitstvajchru1) Uloitstvajchru1_ = a;
        }
    }
}

void Thlavni_form::postavOkno() {
    auto* plocha = new QWidget(this);
    plocha->setObjectName("klientska_plocha");
    plocha->setFixedSize(sirka, vyska);
    plocha->setFont(vzhled::zakladni());
    plocha->setAutoFillBackground(true);
    setCentralWidget(plocha);

    for (const Ovladac& o : rozvrzeni) {
        const popis::Prvek& texty = popis::hlavni(o.jmeno);
        const QFont f = pismo(o.pismo, plocha->font());
        QWidget* w = nullptr;
        switch (o.druh) {
            case Druh::ramecek: w = vzhled::bevel(plocha, o.jmeno, o.r, true); break;
            case Druh::popisek:
                w = vzhled::popisek(plocha, o.jmeno, o.r, vzhled::q(texty.text), f, barva(o.popredi), o.zarovnani);
                break;
            // The window's one picture, the school's emblem, is where the core says.
            case Druh::obrazek: w = vzhled::obrazek(plocha, o.jmeno, o.r, hra_.obrazek(Obrazek::znak).c_str()); break;
            case Druh::pane: {
                QPlainTextEdit* m = o.pane == &Okno::Memo4 ? new Log(plocha) : new QPlainTextEdit(plocha);
                vzhled::memo(m, {o.jmeno, o.r, {}, f, barva(o.pozadi), o.zarovnani, o.jenCteni, o.ramecek,
                                 barva(o.popredi)});
                const Pane& model = hra_.okno.*o.pane;
                // The log is only appended to between new games; every other pane is cleared and
                // refilled, so its lines are kept to tell an unchanged pane.
                pane_.push_back({m, &model, o.pane != &Okno::Memo1, Sledovani(o.pane != &Okno::Memo4)});
                w = m;
                break;
            }
            case Druh::stavovyRadek: w = stavovyRadek(plocha, o); break;
            case Druh::prikazovyRadek:
                Edit1_ = new QLineEdit(plocha);
                Edit1_->setObjectName(o.jmeno);
                Edit1_->setGeometry(o.r);
                Edit1_->installEventFilter(this);
                w = Edit1_;
                break;
            case Druh::panel: {
                auto* l = vzhled::popisek(plocha, o.jmeno, o.r, vzhled::q(texty.text), f, barva(o.popredi), o.zarovnani);
                l->setFrameStyle(QFrame::Panel | QFrame::Raised);
                l->setLineWidth(1);
                l->setAutoFillBackground(true);
                vzhled::barvy(l, barva(o.pozadi), barva(o.popredi));
                w = l;
                break;
            }
        }
        vzhled::popis(w, texty);
    }

    // The advert pane lies over the foot of the log: the log's viewport ends at the advert
    // pane's top, so that the newest line is brought into view where it can be read.
    auto* log = static_cast<Log*>(findChild<QPlainTextEdit*>("Memo4"));
    const QWidget* reklama = findChild<QWidget*>("Memo6");
    log->setViewportMargins(0, 0, 0, log->geometry().bottom() - log->frameWidth() + 1 - reklama->y());
    Memo4_ = log;

    QAccessible::installFactory(pristupOznameni);
    oznameni_ = new Oznameni(plocha);

    // Each pane is read from its first line when it takes the focus, shows a ring while it
    // has it, and gives it back to the command line on Escape.
    auto* ramecek = new FokusRamecek(plocha);
    for (const Zobrazeni& z : pane_) z.widget->installEventFilter(this);
    // The panes are captured by value: the window's own members are gone by the time its
    // closing in ~QWidget moves the focus once more.
    std::vector<QPointer<QWidget>> panely;
    for (const Zobrazeni& z : pane_) panely.emplace_back(z.widget);
    connect(qApp, &QApplication::focusChanged, ramecek, [panely, ramecek](QWidget*, QWidget* nyni) {
        const bool pane = nyni && std::any_of(panely.begin(), panely.end(), [&](const QPointer<QWidget>& w) { return w == nyni; });
        ramecek->kolem(pane ? nyni : nullptr);
    });

    for (std::size_t i = 0; i + 1 < std::size(poradiTabulatoru); ++i)
        setTabOrder(findChild<QWidget*>(poradiTabulatoru[i]), findChild<QWidget*>(poradiTabulatoru[i + 1]));
}

// Showing the window the first time polishes the side windows it owns as well; they make their
// controls after its first frame is out, at the next pass of the event loop.
void Thlavni_form::setVisible(bool viditelne) {
    const bool prvni = viditelne && !zobrazeno_;
    zobrazeno_ = zobrazeno_ || viditelne;
    vzhled::odlozitOkna = prvni;
    QMainWindow::setVisible(viditelne);
    vzhled::odlozitOkna = false;
}

bool Thlavni_form::event(QEvent* e) {
    if (e->type() == QEvent::Paint && !vykresleno_) {
        vykresleno_ = true;
        QTimer::singleShot(0, this, &Thlavni_form::prvniSnimek);
    }
    return QMainWindow::event(e);
}

// --- Calls into the core -------------------------------------------------------------------

// The command line's text is the core's before each call, and the widgets show the window
// model after it.
template <class F> void Thlavni_form::volej(F&& f) {
    hra_.napis(Edit1_->text().toStdString());
    const Revize log = hra_.okno.Memo4.revize();
    std::vector<std::string> popis = hra_.okno.Memo1.radky;
    f();
    if (hra_.okno.Memo4.smazanoOd(log)) odpovedOd_ = 0;
    else if (hra_.okno.Memo4.radky.size() > log.radku) odpovedOd_ = log.radku;
    obnov();
    oznam(log, popis);
}

// What a call answered: the lines it added to the log and, when it took the player elsewhere
// (or started over), the room's description. The marks that begin most answers are not read.
// The adverts are not part of an answer.
std::string Thlavni_form::odpoved(const Revize& log, const std::vector<std::string>& popis) const {
    const Okno& o = hra_.okno;
    std::string text;
    auto pridej = [&](std::string_view r) {
        if (r.starts_with(">> ")) r.remove_prefix(3);
        if (r.find_first_not_of(' ') == std::string_view::npos) return;
        if (!text.empty()) text += '\n';
        text += r;
    };
    const bool znovu = o.Memo4.smazanoOd(log);
    for (std::size_t i = znovu ? 0 : log.radku; i < o.Memo4.radky.size(); ++i) pridej(o.Memo4.radky[i]);
    if (znovu || o.Memo1.radky != popis)
        for (const std::string& r : o.Memo1.radky) pridej(r);
    return text;
}

// The answer is told to a screen reader by the notification object showing up again with it:
// a screen reader reads a notification wherever the focus is, so the focus stays where the
// player types. Text added to a pane without the focus would not be read.
void Thlavni_form::oznam(const Revize& log, const std::vector<std::string>& popis) {
    QString text = QString::fromStdString(odpoved(log, popis));
    if (text.isEmpty()) return;
    auto* o = static_cast<Oznameni*>(oznameni_);
    o->hide();
    o->text = text;
    o->show();
}

// A pane taking the focus has its caret where reading starts (`zacatekCteni`): a screen reader
// reads the line there with the pane's name. The pane's description carries the lines after
// it, which it reads next, so that the pane is heard whole (the log: its latest answer). The
// caret is not moved here: a caret moving as the focus comes would be read instead of the pane.
void Thlavni_form::precti(QPlainTextEdit* w) {
    const int od = w->textCursor().position();
    QTextDocument* d = w->document();
    QTextCursor c(d);
    c.setPosition(od);
    // The end of the line on the screen the caret is on: a long line wraps.
    const QTextBlock b = c.block();
    int konec = b.position() + b.length() - 1;
    if (const QTextLayout* l = b.layout(); l && l->lineCount() > 0) {
        const QTextLine radek = l->lineForTextPosition(od - b.position());
        if (radek.isValid()) konec = b.position() + radek.textStart() + radek.textLength();
    }
    c.setPosition(konec);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    // With nothing after the first line the hint stays the description.
    const QString zbytek = c.selectedText().replace(QChar::ParagraphSeparator, '\n').trimmed();
    if (w->accessibleDescription() != zbytek) w->setAccessibleDescription(zbytek);
}

bool Thlavni_form::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt != Edit1_ && (udalost->type() == QEvent::FocusIn || udalost->type() == QEvent::KeyPress)) {
        if (auto* w = qobject_cast<QPlainTextEdit*>(objekt)) {
            if (udalost->type() == QEvent::FocusIn) {
                precti(w);
            } else if (static_cast<QKeyEvent*>(udalost)->key() == Qt::Key_Escape &&
                       (static_cast<QKeyEvent*>(udalost)->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                Edit1_->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
    }
    if (objekt == Edit1_ && udalost->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        const int k = klavesa->key();
        const bool upravy = !Edit1_->isReadOnly();
        // Enter runs the command even while the command line is read-only.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (upravy) historie_.pridej(Edit1_->text().toStdString());
            volej([&] { hra_.Edit1KeyPress(U'\r'); });
            return true;
        }
        // Up, Down and Escape edit the line only; a read-only line takes none of them.
        if (upravy && (klavesa->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (k == Qt::Key_Up || k == Qt::Key_Down) {
                const auto radek = k == Qt::Key_Up ? historie_.starsi(Edit1_->text().toStdString())
                                                   : historie_.novejsi();
                if (radek) Edit1_->setText(QString::fromStdString(*radek));
                return true;
            }
            if (k == Qt::Key_Escape) {
                Edit1_->clear();
                historie_.znovu();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(objekt, udalost);
}

// The intro reset runs when the main window takes the focus for the first time, and whenever
// it takes it back from the final window; the focus coming back from a modal window, a box,
// another program or the minimised state does not count.
void Thlavni_form::zmenaFokusu(QWindow* okno) {
    if (!okno || okno->type() == Qt::Popup || okno->type() == Qt::ToolTip) return;
    if (okno == windowHandle() && okno != posledniFokus_) {
        const bool zPosledniho =
            okna_.posledni && posledniFokus_ && posledniFokus_ == okna_.posledni->windowHandle();
        if (!aktivovano_ || zPosledniho) {
            aktivovano_ = true;
            volej([&] { hra_.aktivace(); });
            Edit1_->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    posledniFokus_ = okno;
}

// --- Drawing the window model ----------------------------------------------------------------

// A pane is redrawn from what changed since it was last drawn: the lines appended since, or,
// after a clear, the whole pane. A pane that was cleared and refilled with the lines it had
// is left as it is, so that a screen reader is told of no change.
void Thlavni_form::obnovPane(Zobrazeni& z) {
    const std::vector<std::string>& radky = z.model->radky;
    const Zmena zmena = z.sledovani.zmena(*z.model);
    if (!zmena) return;
    if (zmena.druh == Zmena::pripsano) {
        QTextCursor c(z.widget->document());
        c.movePosition(QTextCursor::End);
        // A line and its line break go in as one change: the pane reports each change to a
        // screen reader as inserted text, so every new answer in the log is read as one.
        for (std::size_t i = zmena.od; i < radky.size(); ++i)
            c.insertText((i > 0 ? "\n" : "") + QString::fromStdString(radky[i]));
    } else {
        QStringList text;
        text.reserve(static_cast<qsizetype>(radky.size()));
        for (const std::string& r : radky) text << QString::fromStdString(r);
        z.widget->setPlainText(text.join('\n'));
    }
    z.widget->moveCursor(z.konecNaDohled ? QTextCursor::End : QTextCursor::Start);
    z.widget->ensureCursorVisible();
    // The caret waits where the pane is read from when it takes the focus, without taking the
    // view away from the pane's end.
    QScrollBar* posuvnik = z.widget->verticalScrollBar();
    const int kde = posuvnik->value();
    QTextCursor c(z.widget->document());
    c.setPosition(zacatekCteni(z.widget));
    z.widget->setTextCursor(c);
    posuvnik->setValue(kde);
}

// Where a pane is read from: its first line; in the log, the latest answer's first line with
// text (a conversation begins with an empty one).
int Thlavni_form::zacatekCteni(const QPlainTextEdit* w) const {
    if (w != Memo4_) return 0;
    QTextBlock b = w->document()->findBlockByNumber(static_cast<int>(odpovedOd_));
    while (b.isValid() && b.next().isValid() && b.text().trimmed().isEmpty()) b = b.next();
    return b.isValid() ? b.position() : 0;
}

void Thlavni_form::obnov() {
    const Okno& o = hra_.okno;
    for (Zobrazeni& z : pane_) obnovPane(z);
    zarovnej(Memo4_, o.Memo4VlevoZarovnano ? Qt::AlignLeft : Qt::AlignHCenter);
    const QString text = QString::fromStdString(o.Edit1.text);
    if (Edit1_->text() != text) Edit1_->setText(text);
    Edit1_->setReadOnly(o.Edit1.readOnly);
    Novhra1_->setEnabled(o.Novhra1);
    Uloitstvajchru1_->setEnabled(o.Uloitstvajchru1);
}

// --- What the core asks of the window system --------------------------------------------------

bool Thlavni_form::otazka(std::string_view text) {
    obnov();
    QMessageBox box(QMessageBox::Question, vzhled::q(popis::nadpisOtazky), vzhled::q(text), QMessageBox::Yes | QMessageBox::No, this);
    vzhled::svetla(&box);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(vzhled::q(popis::ano));
    box.button(QMessageBox::Yes)->setShortcut(QKeySequence(Qt::Key_Y));
    box.button(QMessageBox::No)->setText(vzhled::q(popis::ne));
    box.button(QMessageBox::No)->setShortcut(QKeySequence(Qt::Key_N));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);  // closing the box without an answer is No
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void Thlavni_form::chyba(std::string_view zprava) {
    obnov();
    chybaOkno(vzhled::q(zprava));
}

void Thlavni_form::chybaOkno(const QString& zprava) {
    const QString text = QString::fromStdString(textChyby(zprava.toStdString()));
    QWidget* nad = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    QMessageBox box(QMessageBox::Critical, vzhled::q(popis::nadpisChyby), text, QMessageBox::Ok, nad);
    vzhled::svetla(&box);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Thlavni_form::vedlejsi(Vedlejsi okno) {
    obnov();
    QDialog* d = nullptr;
    switch (okno) {
        case Vedlejsi::napoveda: d = okna_.napoveda; break;
        case Vedlejsi::pribeh: d = okna_.pribeh; break;
        case Vedlejsi::prikazy: d = okna_.prikazy; break;
        case Vedlejsi::about: d = okna_.about; break;
    }
    if (d) d->exec();
}

void Thlavni_form::posledni() {
    obnov();
    if (!okna_.posledni) return;
    okna_.posledni->show();
    okna_.posledni->raise();
    okna_.posledni->activateWindow();
}

void Thlavni_form::zavri() {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

