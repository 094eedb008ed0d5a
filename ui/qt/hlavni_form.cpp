#include "ui/qt/hlavni_form.h"

#include <QAbstractButton>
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
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>

#include "game/texty.h"
#include "ui/qt/vzhled.h"

using namespace kravalon;

namespace {

constexpr int sirka = 632, vyska = 399;  // the client area below the menu bar

// The colours of the window layout, as the original toolkit named them.
const QColor cervena(0xFF, 0x00, 0x00), limetkova(0x00, 0xFF, 0x00), modrozelena(0x00, 0x80, 0x80),
    modra(0x00, 0x00, 0xFF), seda(0x80, 0x80, 0x80), bila(0xFF, 0xFF, 0xFF), cerna(0x00, 0x00, 0x00);

using vzhled::barvy, vzhled::nahradPisma, vzhled::pismo, vzhled::q, vzhled::tlacitkova;

// The labels keep the rectangles they had with the original faces; where a substitute face
// runs a pixel or two wider, the letters are set closer so that nothing is cut off.
void vejdiSe(QLabel* l) {
    const int navic = l->fontMetrics().horizontalAdvance(l->text()) - l->width();
    if (navic <= 0 || l->text().isEmpty()) return;
    QFont f = l->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing,
                       std::max(-1.0, -static_cast<double>(navic) / l->text().size()));
    l->setFont(f);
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
    nahradPisma();  // the main window is created first, so this serves every window
    setObjectName("hlavni_form");
    setWindowTitle("Kravalon 3");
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
    lista->setObjectName("MainMenu1");

    struct Prikaz {
        const char* jmeno;
        const char* text;  // null for a separator
        Qt::Key klavesa;
        Polozka polozka;
    };
    struct Nabidka {
        const char* jmeno;
        const char* titulek;
        std::array<Prikaz, 5> polozky;
    };
    static const Nabidka nabidky[] = {
        {"Akce1", "&Akce",
         {{{"Novhra1", "Nová hra", Qt::Key_F5, Polozka::Novhra1},
           {"Nastuloenouhru1", "Načíst uloženou hru", Qt::Key_F3, Polozka::Nastuloenouhru1},
           {"Uloitstvajchru1", "Uložit stávající hru", Qt::Key_F2, Polozka::Uloitstvajchru1},
           {"N1", nullptr, Qt::Key_unknown, {}},
           {"Konec1", "Konec", Qt::Key_F10, Polozka::Konec1}}}},
        {"Dal1", "&Další",
         {{{"napov", "Nápověda", Qt::Key_F1, Polozka::napov},
           {"About1", "About", Qt::Key_F8, Polozka::About1},
           {"N2", nullptr, Qt::Key_unknown, {}},
           {"Pbh1", "Příběh", Qt::Key_F4, Polozka::Pbh1},
           {"Pkazy1", "Příkazy", Qt::Key_F6, Polozka::Pkazy1}}}},
    };
    for (const Nabidka& n : nabidky) {
        QMenu* menu = lista->addMenu(QString::fromUtf8(n.titulek));
        menu->setObjectName(n.jmeno);
        for (const Prikaz& p : n.polozky) {
            if (!p.text) {
                menu->addSeparator()->setObjectName(p.jmeno);
                continue;
            }
            QAction* a = menu->addAction(QString::fromUtf8(p.text));
            a->setObjectName(p.jmeno);
            a->setShortcut(QKeySequence(p.klavesa));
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
    plocha->setFont(pismo("MS Sans Serif", 11));
    plocha->setAutoFillBackground(true);
    barvy(plocha, tlacitkova(), cerna);
    setCentralWidget(plocha);

    const auto bevel = [&](const char* jmeno, QRect r, const char* napoveda = nullptr) {
        auto* b = new QFrame(plocha);
        b->setObjectName(jmeno);
        b->setFrameStyle(QFrame::Panel | QFrame::Raised);
        b->setLineWidth(1);
        b->setGeometry(r);
        if (napoveda) b->setToolTip(QString::fromUtf8(napoveda));
        return b;
    };
    const auto popisek = [&](const char* jmeno, QRect r, QString text, const QFont* f = nullptr,
                             const QColor* barva = nullptr, Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
        auto* l = new QLabel(text, plocha);
        l->setObjectName(jmeno);
        l->setGeometry(r);
        l->setAlignment(a);
        l->setTextFormat(Qt::PlainText);
        if (f) l->setFont(*f);
        if (barva) barvy(l, tlacitkova(), *barva);
        vejdiSe(l);
        return l;
    };
    struct Memo {
        const char* jmeno;
        const Pane* model;
        QRect r;
        QFont pismo;
        QColor pozadi, text;
        Qt::Alignment zarovnani;
        const char* napoveda;  // also what a screen reader calls the pane
        bool jenCteni, ramecek;
    };
    const auto memo = [&](const Memo& m) {
        auto* w = new QPlainTextEdit(plocha);
        w->setObjectName(m.jmeno);
        w->setGeometry(m.r);
        w->setFont(m.pismo);
        barvy(w, m.pozadi, m.text);
        w->setReadOnly(m.jenCteni);
        if (m.jenCteni)
            w->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        w->setFrameStyle(m.ramecek ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        w->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        w->document()->setDocumentMargin(1);
        w->setTabChangesFocus(true);
        w->setFocusPolicy(Qt::StrongFocus);
        w->viewport()->setCursor(Qt::ArrowCursor);
        zarovnej(w, m.zarovnani);
        if (m.napoveda) {
            w->setToolTip(QString::fromUtf8(m.napoveda));
            w->setAccessibleName(w->toolTip());
        }
        pane_.push_back({w, m.model, m.model != &hra_.okno.Memo1, {}, m.model->smazani + 1});
        return w;
    };

    const Okno& o = hra_.okno;
    const QColor tv = tlacitkova();
    const QFont nadpis = pismo("Times New Roman", 21, true);
    const QFont tucne16 = pismo("MS Sans Serif", 16, true);
    const QFont arial13 = pismo("Arial", 13);

    // In the order they lie: a later control covers an earlier one where they overlap.
    bevel("Bevel3", {240, 304, 225, 73});
    bevel("Bevel5", {8, 8, 617, 145});
    bevel("Bevel1", {312, 160, 153, 105}, "Co se nachází v okolí");
    bevel("Bevel2", {472, 160, 153, 217}, "Co máš u sebe");
    popisek("Label1", {360, 163, 56, 24}, "VIDÍŠ", &nadpis, &cervena);
    popisek("Label2", {496, 163, 109, 24}, "INVENTÁŘ", &nadpis, &cervena);

    auto* Image1 = new QLabel(plocha);
    Image1->setObjectName("Image1");
    Image1->setGeometry(246, 308, 75, 65);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QString::fromStdString(hra_.obrazek(Obrazek::znak))));  // a missing picture leaves the place blank

    // The school's name lines are centred in the rectangles the original text filled exactly.
    const Qt::Alignment stred = Qt::AlignHCenter | Qt::AlignTop;
    popisek("Label3", {334, 308, 119, 13}, "Střední průmyslová škola", nullptr, nullptr, stred);
    popisek("Label4", {326, 324, 134, 13}, "elektrotechnická a strojní", nullptr, nullptr, stred);
    popisek("Label5", {334, 340, 117, 13}, "Kravalov, Školní 13", nullptr, nullptr, stred);
    popisek("Label6", {341, 352, 106, 20}, "www.kravak.cz", &tucne16, nullptr, stred);

    Memo4_ = memo({"Memo4", &o.Memo4, {8, 160, 225, 193}, pismo("MS Sans Serif", 11), seda, bila,
                   Qt::AlignHCenter, "Vykonané příkazy", true, true});
    auto* Memo6 = memo({"Memo6", &o.Memo6, {8, 336, 225, 33}, pismo("Arial", 13, true), tv, cerna,
                        Qt::AlignHCenter, "Navštivte na internetu", false, false});
    auto* Memo1 = memo({"Memo1", &o.Memo1, {16, 16, 601, 129}, pismo("MS Sans Serif", 11, true), cerna,
                        limetkova, Qt::AlignLeft, nullptr, true, true});
    Memo1->setAccessibleName("Popis místnosti");  // the one pane without a hint

    auto* StatusBar1 = new QWidget(plocha);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setGeometry(0, 380, sirka, 19);
    {
        // The last panel runs to the bar's right edge, whatever its own width.
        const QString texty[] = {QString("© 2002 - 2003  ") + q(texty::autor),
                                 "Další hry a programy najdete na www.kvelt-software.cz", q(texty::verze)};
        const int sirky[] = {180, 390, 300};
        int x = 0;
        for (int i = 0; i < 3; ++i) {
            const int w = i == 2 ? sirka - x : sirky[i] - 2;
            auto* panel = new QLabel(texty[i], StatusBar1);
            panel->setObjectName(QString("Panels%1").arg(i));
            panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            panel->setLineWidth(1);
            panel->setAlignment(Qt::AlignCenter);
            panel->setGeometry(x, 2, w, 17);
            x += sirky[i];
        }
    }

    auto* Memo2 = memo({"Memo2", &o.Memo2, {320, 184, 137, 73}, pismo("MS Sans Serif", 13), tv, cerna,
                        Qt::AlignHCenter, "Co se nachází v okolí", true, true});
    auto* Memo3 = memo({"Memo3", &o.Memo3, {480, 184, 137, 185}, pismo("MS Sans Serif", 13), tv, cerna,
                        Qt::AlignHCenter, "Co máš u sebe", true, true});
    auto* Memo5 = memo({"Memo5", &o.Memo5, {242, 176, 61, 80}, pismo("MS Sans Serif", 13, true), tv,
                        modrozelena, Qt::AlignHCenter, "Kam můžeš jít", true, false});
    popisek("StaticText9", {8, 362, 50, 17}, "Příkaz >>");

    Edit1_ = new QLineEdit(plocha);
    Edit1_->setObjectName("Edit1");
    Edit1_->setGeometry(56, 357, 177, 21);
    Edit1_->setToolTip("Přílazový řádek");
    Edit1_->setAccessibleName(Edit1_->toolTip());
    Edit1_->installEventFilter(this);

    auto* Panel2 = new QLabel("Kvelt Software Production [KSoP]", plocha);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(240, 272, 225, 25);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setLineWidth(1);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFont(arial13);
    Panel2->setAutoFillBackground(true);
    barvy(Panel2, tv, modra);

    QWidget* poradi[] = {Memo1, Edit1_, Memo2, Memo3, Memo4_, Memo5, Memo6};
    for (std::size_t i = 0; i + 1 < std::size(poradi); ++i) setTabOrder(poradi[i], poradi[i + 1]);
}

// --- Calls into the core -------------------------------------------------------------------

// The command line's text is the core's before each call, and the widgets show the window
// model after it.
template <class F> void Thlavni_form::volej(F&& f) {
    hra_.napis(Edit1_->text().toStdString());
    f();
    obnov();
}

bool Thlavni_form::eventFilter(QObject* objekt, QEvent* udalost) {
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

void Thlavni_form::obnovPane(Zobrazeni& z) {
    const auto& radky = z.model->radky;
    const bool pripsano = z.model->smazani == z.smazani && radky.size() >= z.radky.size() &&
                          std::equal(z.radky.begin(), z.radky.end(), radky.begin());
    if (pripsano && radky.size() == z.radky.size()) return;
    if (pripsano) {
        QTextCursor c(z.widget->document());
        c.movePosition(QTextCursor::End);
        // A line and its line break go in as one change: the pane reports each change to a
        // screen reader as inserted text, so every new answer in the log is read as one.
        for (std::size_t i = z.radky.size(); i < radky.size(); ++i)
            c.insertText((i > 0 ? "\n" : "") + QString::fromStdString(radky[i]));
    } else {
        QStringList text;
        for (const std::string& r : radky) text << QString::fromStdString(r);
        z.widget->setPlainText(text.join('\n'));
    }
    z.widget->moveCursor(z.konecNaDohled ? QTextCursor::End : QTextCursor::Start);
    z.widget->ensureCursorVisible();
    z.radky = radky;
    z.smazani = z.model->smazani;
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
    QMessageBox box(QMessageBox::Question, "Confirm", q(text), QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText("Yes");
    box.button(QMessageBox::Yes)->setShortcut(QKeySequence(Qt::Key_Y));
    box.button(QMessageBox::No)->setText("No");
    box.button(QMessageBox::No)->setShortcut(QKeySequence(Qt::Key_N));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);  // closing the box without an answer is No
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void Thlavni_form::chyba(std::string_view zprava) {
    obnov();
    chybaOkno(q(zprava));
}

void Thlavni_form::chybaOkno(const QString& zprava) {
    const QString text = QString::fromStdString(textChyby(zprava.toStdString()));
    QWidget* nad = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    QMessageBox box(QMessageBox::Critical, "Kravalon", text, QMessageBox::Ok, nad);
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

