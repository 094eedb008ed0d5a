// The main window on the offscreen platform: its layout, its keys and menu, the boxes it
// asks, and when the intro reset runs. Widgets are found by their names.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <memory>
#include <utility>

#include "game/hra.h"
#include "ui/qt/hlavni_form.h"
#include "ui/qt/okna.h"
#include "ui/qt/posledni_form.h"
#include "tests/ui/qt/program.h"

namespace {

// One modal window that opened while a test ran.
struct Modalni {
    QString jmeno, titulek, text;  // text: the message of a box
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QStringList tlacitka;
};

// Answers every modal window as soon as it is up: a box with the button captioned
// `odpoved` (closing it from the title bar when `odpoved` is empty), any other window by
// closing it. Keeps a record of what it answered.
class Odpovidac : public QObject {
public:
    explicit Odpovidac(QString odpoved = {}) : odpoved(std::move(odpoved)) {
        connect(&casovac_, &QTimer::timeout, this, [this] { zkus(); });
        casovac_.start(10);
    }
    QString odpoved;
    QList<Modalni> videno;

    QStringList jmena() const {
        QStringList j;
        for (const Modalni& m : videno) j << m.jmeno;
        return j;
    }

private:
    void zkus() {
        // As a person would, it answers once the window has the focus: a window closed before
        // the window system has activated it would take the focus after it closed.
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || !w->isActiveWindow()) return;
        Modalni m{w->objectName(), w->windowTitle(), {}, QMessageBox::NoIcon, {}};
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            m.jmeno = "QMessageBox";
            m.text = box->text();
            m.ikona = box->icon();
            for (QAbstractButton* b : box->buttons()) m.tlacitka << b->text();
            videno << m;
            QAbstractButton* volba = nullptr;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == odpoved) volba = b;
            if (volba) volba->click();
            else box->close();
            return;
        }
        videno << m;
        w->close();
    }
    QTimer casovac_;
};

// The window keeps a light palette of its own, whatever the desktop's.
const QColor tlacitkova() { return {0xEF, 0xEF, 0xEF}; }

QColor popredi(QWidget* w) {
    return w->palette().color(qobject_cast<QPlainTextEdit*>(w) ? QPalette::Text : QPalette::WindowText);
}
QColor pozadi(QWidget* w) {
    return w->palette().color(qobject_cast<QPlainTextEdit*>(w) ? QPalette::Base : QPalette::Window);
}
int zarovnani(QWidget* w) {
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return int(m->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask);
    if (auto* l = qobject_cast<QLabel*>(w)) return int(l->alignment() & Qt::AlignHorizontal_Mask);
    return -1;
}

// The controls in the order they are created; a later one lies on top of an earlier one.
const char* const poradiOvladacu[] = {
    "Bevel3", "Bevel5", "Bevel1", "Bevel2", "Label1", "Label2", "Image1", "Label3", "Label4",
    "Label5", "Label6", "Memo4", "Memo6", "Memo1", "StatusBar1", "Memo2", "Memo3", "Memo5",
    "StaticText9", "Edit1", "Panel2",
};

}  // namespace

class HlavniFormTest : public QObject {
    Q_OBJECT
private slots:
    void okno();
    void ovladace_data();
    void ovladace();
    void poradiAPrekryti();
    void pane();
    void pocatecniTexty();
    void stavovyRadek();
    void menu();
    void poradiTabulatoru();
    void uvod();
    void prikazAEnter();
    void fKlavesy();
    void novaHraOtazka();
    void konec();
    void chybovaZprava();
    void chybiNapoveda();
    void resetZPoslednihoOkna();
    void bezResetuPoModalnimOkne();
    void aboutVUvodu();
    void aboutBehemHry();
    void konecHry();
    void posledniRadekNadReklamou();
    void tmavaPaleta();
    void prikazovyRadekJeBily();
    void vedlejsiOknaNaStredu();
    void vedlejsiOknaPoPrvnimSnimku();
};

void HlavniFormTest::okno() {
    Program p;
    QVERIFY(p.spust());
    QCOMPARE(p.hlavni->objectName(), QString("hlavni_form"));
    QCOMPARE(p.hlavni->windowTitle(), QString("Kravalon 3"));
    QWidget* plocha = p.hlavni->centralWidget();
    QCOMPARE(plocha->size(), QSize(632, 399));
    // The menu bar lies above the client area, outside it.
    const QRect lista = p.hlavni->menuBar()->geometry();
    QCOMPARE(lista.top(), 0);
    QCOMPARE(plocha->geometry(), QRect(0, lista.bottom() + 1, 632, 399));
    QCOMPARE(p.hlavni->size(), QSize(632, 399 + lista.height()));
    QCOMPARE(p.hlavni->minimumSize(), p.hlavni->size());
    QCOMPARE(p.hlavni->maximumSize(), p.hlavni->size());
    const Qt::WindowFlags f = p.hlavni->windowFlags();
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QVERIFY(f & Qt::WindowMinimizeButtonHint);
    QVERIFY(f & Qt::WindowSystemMenuHint);
    const QPoint stred = p.hlavni->screen()->geometry().center() - p.hlavni->frameGeometry().center();
    QVERIFY2(stred.manhattanLength() <= 2, "the window is centred on the screen");
    QVERIFY(plocha->autoFillBackground());
    QCOMPARE(plocha->palette().color(QPalette::Window), tlacitkova());
    QCOMPARE(plocha->font().pixelSize(), 11);
    QCOMPARE(QFontInfo(plocha->font()).family(), QString("Liberation Sans"));
}

void HlavniFormTest::ovladace_data() {
    QTest::addColumn<QRect>("obdelnik");
    QTest::addColumn<int>("pixely");  // 0: no font of its own to check
    QTest::addColumn<bool>("tucne");
    QTest::addColumn<QString>("rodina");
    QTest::addColumn<QColor>("popredi");  // invalid: not checked
    QTest::addColumn<QColor>("pozadi");
    QTest::addColumn<int>("zarovnani");  // -1: not checked
    QTest::addColumn<QString>("napoveda");
    QTest::addColumn<QString>("text");  // null: not checked

    const QString sans = "Liberation Sans", serif = "Liberation Serif";
    const QColor x, tv = tlacitkova(), red(255, 0, 0), lime(0, 255, 0), teal(0, 128, 128),
                    blue(0, 0, 255), gray(128, 128, 128), white(255, 255, 255), black(0, 0, 0);
    const int L = Qt::AlignLeft, C = Qt::AlignHCenter;
    QTest::newRow("Bevel3") << QRect(240, 304, 225, 73) << 0 << false << sans << x << x << -1 << "" << QString();
    QTest::newRow("Bevel5") << QRect(8, 8, 617, 145) << 0 << false << sans << x << x << -1 << "" << QString();
    QTest::newRow("Bevel1") << QRect(312, 160, 153, 105) << 0 << false << sans << x << x << -1
                            << "Co se nachází v okolí" << QString();
    QTest::newRow("Bevel2") << QRect(472, 160, 153, 217) << 0 << false << sans << x << x << -1
                            << "Co máš u sebe" << QString();
    QTest::newRow("Label1") << QRect(360, 163, 56, 24) << 21 << true << serif << red << x << -1 << ""
                            << "VIDÍŠ";
    QTest::newRow("Label2") << QRect(496, 163, 109, 24) << 21 << true << serif << red << x << -1 << ""
                            << "INVENTÁŘ";
    QTest::newRow("Image1") << QRect(246, 308, 75, 65) << 0 << false << sans << x << x << -1 << "" << QString();
    QTest::newRow("Label3") << QRect(334, 308, 119, 13) << 11 << false << sans << x << x << -1 << "" << QString();
    QTest::newRow("Label4") << QRect(326, 324, 134, 13) << 11 << false << sans << x << x << -1 << "" << QString();
    QTest::newRow("Label5") << QRect(334, 340, 117, 13) << 11 << false << sans << x << x << -1 << "" << QString();
    QTest::newRow("Label6") << QRect(341, 352, 106, 20) << 16 << true << sans << x << x << -1 << "" << QString();
    QTest::newRow("Memo4") << QRect(8, 160, 225, 193) << 11 << false << sans << white << gray << C
                           << "Vykonané příkazy" << QString();
    QTest::newRow("Memo6") << QRect(8, 336, 225, 33) << 13 << true << sans << x << tv << C
                           << "Navštivte na internetu" << QString();
    QTest::newRow("Memo1") << QRect(16, 16, 601, 129) << 11 << true << sans << lime << black << L << ""
                           << QString();
    QTest::newRow("StatusBar1") << QRect(0, 380, 632, 19) << 0 << false << sans << x << x << -1 << ""
                                << QString();
    QTest::newRow("Memo2") << QRect(320, 184, 137, 73) << 13 << false << sans << x << tv << C
                           << "Co se nachází v okolí" << QString();
    QTest::newRow("Memo3") << QRect(480, 184, 137, 185) << 13 << false << sans << x << tv << C
                           << "Co máš u sebe" << QString();
    QTest::newRow("Memo5") << QRect(242, 176, 61, 80) << 13 << true << sans << teal << tv << C
                           << "Kam můžeš jít" << QString();
    QTest::newRow("StaticText9") << QRect(8, 362, 50, 17) << 11 << false << sans << x << x << -1 << ""
                                 << "Příkaz >>";
    QTest::newRow("Edit1") << QRect(56, 357, 177, 21) << 11 << false << sans << x << x << -1
                           << "Přílazový řádek" << "";
    QTest::newRow("Panel2") << QRect(240, 272, 225, 25) << 13 << false << sans << blue << tv << C << ""
                            << "Kvelt Software Production [KSoP]";
}

void HlavniFormTest::ovladace() {
    QFETCH(QRect, obdelnik);
    QFETCH(int, pixely);
    QFETCH(bool, tucne);
    QFETCH(QString, rodina);
    QFETCH(QColor, popredi);
    QFETCH(QColor, pozadi);
    QFETCH(int, zarovnani);
    QFETCH(QString, napoveda);
    QFETCH(QString, text);

    Program p;
    QVERIFY(p.spust());
    QWidget* w = p.w(QTest::currentDataTag());
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), p.hlavni->centralWidget());
    QCOMPARE(w->geometry(), obdelnik);
    QVERIFY(w->isVisible());
    if (pixely) {
        QCOMPARE(w->font().pixelSize(), pixely);
        QCOMPARE(w->font().bold(), tucne);
        QCOMPARE(QFontInfo(w->font()).family(), rodina);
    }
    if (popredi.isValid()) QCOMPARE(::popredi(w), popredi);
    if (pozadi.isValid()) QCOMPARE(::pozadi(w), pozadi);
    if (zarovnani >= 0) QCOMPARE(::zarovnani(w), zarovnani);
    QCOMPARE(w->toolTip(), napoveda);
    if (!text.isNull()) {
        if (auto* l = qobject_cast<QLabel*>(w)) QCOMPARE(l->text(), text);
        if (auto* e = qobject_cast<QLineEdit*>(w)) QCOMPARE(e->text(), text);
        // The whole caption shows: nothing is cut off at the rectangle's edge.
        if (auto* l = qobject_cast<QLabel*>(w))
            QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->width());
    }
}

void HlavniFormTest::poradiAPrekryti() {
    Program p;
    QVERIFY(p.spust());
    QWidget* plocha = p.hlavni->centralWidget();
    const QObjectList deti = plocha->children();
    qsizetype predchozi = -1;
    for (const char* jmeno : poradiOvladacu) {
        const qsizetype i = deti.indexOf(p.w(jmeno));
        QVERIFY2(i > predchozi, jmeno);
        predchozi = i;
    }
    // Which control the mouse finds where two of them overlap.
    const auto nahore = [&](QPoint bod) {
        QWidget* w = plocha->childAt(bod);
        while (w && w->parentWidget() != plocha) w = w->parentWidget();
        return w ? w->objectName() : QString();
    };
    QCOMPARE(nahore({100, 345}), QString("Memo6"));        // over the bottom of the command log
    QCOMPARE(nahore({100, 365}), QString("Edit1"));        // the command line over the advert pane
    QCOMPARE(nahore({20, 366}), QString("StaticText9"));   // "Příkaz >>" over the advert pane
    QCOMPARE(nahore({57, 366}), QString("Edit1"));         // the command line over "Příkaz >>"
    QCOMPARE(nahore({380, 185}), QString("Memo2"));        // the pane over the foot of "VIDÍŠ"
    QCOMPARE(nahore({520, 185}), QString("Memo3"));
    QCOMPARE(nahore({250, 320}), QString("Image1"));       // the emblem inside its frame
}

void HlavniFormTest::pane() {
    Program p;
    QVERIFY(p.spust());
    const struct {
        const char* jmeno;
        bool jenCteni, ramecek;
    } pane[] = {{"Memo1", true, true}, {"Memo2", true, true}, {"Memo3", true, true},
                {"Memo4", true, true}, {"Memo5", true, false}, {"Memo6", false, false}};
    for (const auto& x : pane) {
        QPlainTextEdit* m = p.memo(x.jmeno);
        QVERIFY2(m, x.jmeno);
        QCOMPARE(m->isReadOnly(), x.jenCteni);
        QCOMPARE(m->frameWidth() > 0, x.ramecek);
        QCOMPARE(m->viewport()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(m->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // A line longer than the pane wraps at its width.
        m->setPlainText(QString("slovo ").repeated(60));
        QCoreApplication::processEvents();
        QVERIFY2(m->document()->firstBlock().layout()->lineCount() > 1, x.jmeno);
        QCOMPARE(m->horizontalScrollBar()->maximum(), 0);
    }
    QVERIFY(!p.edit()->isReadOnly());
}

void HlavniFormTest::pocatecniTexty() {
    Program p;
    QVERIFY(p.spust());
    const QStringList popis = radky(p.memo("Memo1"));
    QCOMPARE(popis.size(), 9);
    QCOMPARE(popis[0], QString("Vítá Vás hra Kravalon."));
    QCOMPARE(popis[2], QString("Hru spustíte v menu 'Soubor' >> 'Nová hra'. - F5"));
    QCOMPARE(popis[8], QString("Přeji příjemnou zábavu."));
    const QStringList log = radky(p.memo("Memo4"));
    QCOMPARE(log.size(), 13);
    QCOMPARE(log[0], QString("Navštivte tyto stránky."));
    QCOMPARE(log[10], QString(" "));
    QCOMPARE(log[11], QString("Vydavatelství odborné literatury"));
    QCOMPARE(radky(p.memo("Memo2")), QStringList{"Nevidíš nic"});
    QCOMPARE(radky(p.memo("Memo3")), QStringList{"Nic u sebe nemáš"});
    QCOMPARE(radky(p.memo("Memo5")), QStringList{""});
    const QStringList reklama = radky(p.memo("Memo6"));
    QCOMPARE(reklama.size(), 1);
    QVERIFY(reklama[0].startsWith("www."));
    QCOMPARE(p.edit()->text(), QString());
    QVERIFY(p.w<QLabel>("Label6")->text().startsWith("www."));
    for (const char* jmeno : {"Label3", "Label4", "Label5"}) QVERIFY(!p.w<QLabel>(jmeno)->text().isEmpty());
}

void HlavniFormTest::stavovyRadek() {
    Program p;
    QVERIFY(p.spust());
    QWidget* bar = p.w("StatusBar1");
    const QList<QLabel*> panely = bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(panely.size(), 3);
    // Each panel starts where the widths before it end; the last runs to the bar's edge.
    QCOMPARE(panely[0]->x(), 0);
    QVERIFY(qAbs(panely[0]->width() - 180) <= 2);
    QCOMPARE(panely[1]->x(), 180);
    QVERIFY(qAbs(panely[1]->width() - 390) <= 2);
    QCOMPARE(panely[2]->x(), 570);
    QCOMPARE(panely[2]->geometry().right(), bar->width() - 1);
    for (QLabel* l : panely) {
        QCOMPARE(int(l->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
        QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width());
    }
    QVERIFY(panely[0]->text().contains(QRegularExpression("\\b(19|20)\\d\\d\\b")));
    QVERIFY(panely[0]->text().contains("Vilém Kvelt"));
    QVERIFY(panely[1]->text().contains("www.kvelt-software.cz"));
    QCOMPARE(panely[2]->text(), QString("ver. 3.1.3"));
}

void HlavniFormTest::menu() {
    Program p;
    QMenuBar* lista = p.hlavni->menuBar();
    QCOMPARE(lista->objectName(), QString("MainMenu1"));
    const struct {
        const char* menu;
        const char* titulek;
        QStringList polozky;
    } menu[] = {
        {"Akce1", "&Akce", {"Novhra1", "Nastuloenouhru1", "Uloitstvajchru1", "N1", "Konec1"}},
        {"Dal1", "&Další", {"napov", "About1", "N2", "Pbh1", "Pkazy1"}},
    };
    QCOMPARE(lista->actions().size(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* m = p.w<QMenu>(menu[i].menu);
        QVERIFY(m);
        QCOMPARE(lista->actions()[i], m->menuAction());
        QCOMPARE(m->title(), QString(menu[i].titulek));
        QStringList jmena;
        for (QAction* a : m->actions()) jmena << a->objectName();
        QCOMPARE(jmena, menu[i].polozky);
    }
    const struct {
        const char* jmeno;
        const char* text;
        Qt::Key klavesa;
    } polozky[] = {
        {"Novhra1", "Nová hra", Qt::Key_F5},   {"Nastuloenouhru1", "Načíst uloženou hru", Qt::Key_F3},
        {"Uloitstvajchru1", "Uložit stávající hru", Qt::Key_F2}, {"Konec1", "Konec", Qt::Key_F10},
        {"napov", "Nápověda", Qt::Key_F1},     {"About1", "About", Qt::Key_F8},
        {"Pbh1", "Příběh", Qt::Key_F4},        {"Pkazy1", "Příkazy", Qt::Key_F6},
    };
    for (const auto& x : polozky) {
        QAction* a = p.akce(x.jmeno);
        QVERIFY2(a, x.jmeno);
        QCOMPARE(a->text(), QString(x.text));
        QCOMPARE(a->shortcut(), QKeySequence(x.klavesa));
        QVERIFY2(a->isEnabled(), "every item is enabled when the window is created");
    }
    QVERIFY(p.akce("N1")->isSeparator());
    QVERIFY(p.akce("N2")->isSeparator());
}

void HlavniFormTest::poradiTabulatoru() {
    Program p;
    QVERIFY(p.spust());
    p.memo("Memo1")->setFocus();
    QStringList poradi{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        poradi << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(poradi, (QStringList{"Memo1", "Edit1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6", "Memo1"}));
}

void HlavniFormTest::uvod() {
    Program p;
    QCOMPARE(p.mistnost(), std::string());
    QVERIFY(p.spust());
    QCOMPARE(p.mistnost(), std::string("uvod"));
    QVERIFY(!p.hra().stav.rozehrano);
    QVERIFY(!p.akce("Uloitstvajchru1")->isEnabled());
    QVERIFY(p.akce("Novhra1")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), p.edit());
    // Commands are ignored in the intro.
    const QStringList log = radky(p.memo("Memo4"));
    p.prikaz("s");
    QCOMPARE(p.mistnost(), std::string("uvod"));
    QCOMPARE(radky(p.memo("Memo4")), log);
    // A disabled item does nothing by its key: nothing is saved.
    p.klavesa(Qt::Key_F2);
    QVERIFY(!QFile::exists(p.slozka.filePath("save_o.sav")));
}

void HlavniFormTest::prikazAEnter() {
    Program p;
    QVERIFY(p.spust());
    p.klavesa(Qt::Key_F5);
    QCOMPARE(radky(p.memo("Memo4")), QStringList{">> Spuštění hry"});
    QCOMPARE(zarovnani(p.memo("Memo4")), int(Qt::AlignLeft));
    QCOMPARE(radky(p.memo("Memo5")), (QStringList{"Sever", "Západ"}));
    p.pis("s");
    QCOMPARE(p.edit()->text(), QString("s"));
    QCOMPARE(p.mistnost(), std::string("predsk"));  // nothing runs before Enter
    QTest::keyClick(p.edit(), Qt::Key_Enter);        // the keypad's Enter does the same as Return
    QCOMPARE(p.mistnost(), std::string("vchod"));
    QCOMPARE(radky(p.memo("Memo4")), (QStringList{">> Spuštění hry", ">> Jdeš na sever"}));
    QCOMPARE(p.edit()->text(), QString());
    QCOMPARE(radky(p.memo("Memo5")), (QStringList{"Sever", "Jih"}));

    // Text that is no command is taken whole, diacritics and all, and then cleared.
    p.prikaz("jdi na západ ž");
    QCOMPARE(p.mistnost(), std::string("vchod"));
    QCOMPARE(p.edit()->text(), QString());

    // The log grows past its height: its newest line stays in view; the description stays
    // at its top.
    for (int i = 0; i < 15; ++i) {
        p.prikaz("j");
        p.prikaz("s");
    }
    QCOMPARE(radky(p.memo("Memo4")).size(), 32);
    const QScrollBar* posuv = p.memo("Memo4")->verticalScrollBar();
    QVERIFY(posuv->maximum() > 0);
    QCOMPARE(posuv->value(), posuv->maximum());
    QCOMPARE(p.memo("Memo1")->verticalScrollBar()->value(), 0);
}

void HlavniFormTest::fKlavesy() {
    Program p;
    QVERIFY(p.spust());
    Odpovidac odpovidac("No");
    const auto klavesa = [&](Qt::Key k) {
        QVERIFY(Program::aktivuj(p.hlavni));
        p.klavesa(k);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    };

    klavesa(Qt::Key_F5);
    QCOMPARE(p.mistnost(), std::string("predsk"));
    QCOMPARE(radky(p.memo("Memo4")), QStringList{">> Spuštění hry"});

    const struct {
        Qt::Key klavesa;
        const char* okno;
    } okna[] = {{Qt::Key_F1, "napoveda_form"}, {Qt::Key_F4, "pribeh_form"},
                {Qt::Key_F6, "prikazy_form"},  {Qt::Key_F8, "about_form"}};
    for (const auto& x : okna) {
        odpovidac.videno.clear();
        klavesa(x.klavesa);
        QVERIFY2(odpovidac.jmena().contains(x.okno), x.okno);
    }

    p.prikaz("s");
    klavesa(Qt::Key_F2);
    QCOMPARE(radky(p.memo("Memo4")).last(), QString(">> Hra uložena."));
    QCOMPARE(QFileInfo(p.slozka.filePath("save_o.sav")).size(), 72);
    QVERIFY(QFile::exists(p.slozka.filePath("save_m.sav")));
    p.prikaz("j");
    QCOMPARE(p.mistnost(), std::string("predsk"));
    klavesa(Qt::Key_F3);
    QCOMPARE(p.mistnost(), std::string("vchod"));
    QCOMPARE(radky(p.memo("Memo4")).last(), QString(">> Hra nahrána."));

    odpovidac.videno.clear();
    klavesa(Qt::Key_F10);
    QCOMPARE(odpovidac.videno.size(), 1);
    QCOMPARE(odpovidac.videno[0].text, QString("Opravdu chcete ukončit hru Kravalon ?"));
    QCoreApplication::processEvents();
    QVERIFY(p.hlavni->isVisible());

    // Whatever the command line holds is the core's before a menu command runs.
    p.pis("ž");
    klavesa(Qt::Key_F6);
    QCOMPARE(p.hra().okno.Edit1.text, std::string("ž"));
    QCOMPARE(p.edit()->text(), QString("ž"));
}

void HlavniFormTest::novaHraOtazka() {
    Program p;
    QVERIFY(p.spust());
    Odpovidac odpovidac;
    p.klavesa(Qt::Key_F5);
    QVERIFY2(odpovidac.videno.isEmpty(), "the first new game asks nothing");
    p.prikaz("s");
    const QStringList log = radky(p.memo("Memo4"));

    for (const QString odpoved : {"No", ""}) {  // "": the box closed without an answer
        odpovidac.odpoved = odpoved;
        odpovidac.videno.clear();
        p.klavesa(Qt::Key_F5);
        QCOMPARE(odpovidac.videno.size(), 1);
        const Modalni& box = odpovidac.videno[0];
        QCOMPARE(box.titulek, QString("Confirm"));
        QCOMPARE(box.text, QString("Opravdu chcete začít novou hru ?"));
        QCOMPARE(box.ikona, QMessageBox::Question);
        QCOMPARE(box.tlacitka, (QStringList{"Yes", "No"}));
        QCOMPARE(p.mistnost(), std::string("vchod"));
        QCOMPARE(radky(p.memo("Memo4")), log);
        QVERIFY(p.akce("Uloitstvajchru1")->isEnabled());
        QVERIFY(p.hra().stav.rozehrano);
    }

    odpovidac.odpoved = "Yes";
    p.klavesa(Qt::Key_F5);
    QCOMPARE(p.mistnost(), std::string("predsk"));
    QCOMPARE(radky(p.memo("Memo4")), QStringList{">> Spuštění hry"});
    QVERIFY(p.hra().stav.rozehrano);
}

void HlavniFormTest::konec() {
    {  // F10 answered No, then Yes
        Program p;
        QVERIFY(p.spust());
        Odpovidac odpovidac("No");
        p.klavesa(Qt::Key_F10);
        QCOMPARE(odpovidac.videno.size(), 1);
        QCOMPARE(odpovidac.videno[0].titulek, QString("Confirm"));
        QCOMPARE(odpovidac.videno[0].ikona, QMessageBox::Question);
        QCOMPARE(odpovidac.videno[0].tlacitka, (QStringList{"Yes", "No"}));
        // The window closes through a queued call: delivered here, had Yes been taken.
        QCoreApplication::sendPostedEvents();
        QVERIFY(p.hlavni->isVisible());
        odpovidac.odpoved = "Yes";
        p.klavesa(Qt::Key_F10);
        QTRY_VERIFY(!p.hlavni->isVisible());
    }
    {  // typed "konec": no question, and the command runs to its end first
        Program p;
        QVERIFY(p.spust());
        p.klavesa(Qt::Key_F5);
        Odpovidac odpovidac("No");
        p.prikaz("konec");
        QVERIFY(p.hlavni->isVisible());
        QCOMPARE(p.edit()->text(), QString());
        QTRY_VERIFY(!p.hlavni->isVisible());
        QVERIFY(odpovidac.videno.isEmpty());
    }
    {  // the close button asks nothing
        Program p;
        QVERIFY(p.spust());
        Odpovidac odpovidac("No");
        QVERIFY(p.hlavni->close());
        QCoreApplication::sendPostedEvents();
        QVERIFY(!p.hlavni->isVisible());
        QVERIFY(odpovidac.videno.isEmpty());
    }
}

void HlavniFormTest::chybovaZprava() {
    Program p("chybi/");
    QVERIFY(p.spust());
    Odpovidac odpovidac("OK");
    const QStringList log = radky(p.memo("Memo4"));
    p.klavesa(Qt::Key_F5);
    QCOMPARE(odpovidac.videno.size(), 1);
    const Modalni& box = odpovidac.videno[0];
    QCOMPARE(box.titulek, QString("Kravalon"));
    QCOMPARE(box.ikona, QMessageBox::Critical);
    QCOMPARE(box.text, QString("Cannot open file chybi/predsk.dat."));
    QCOMPARE(box.tlacitka, QStringList{"OK"});
    // The new game stopped at the room: the log and the save item are as they were.
    QCOMPARE(p.mistnost(), std::string("predsk"));
    QCOMPARE(radky(p.memo("Memo4")), log);
    QVERIFY(!p.akce("Uloitstvajchru1")->isEnabled());
    QVERIFY(!p.hra().stav.rozehrano);
}

// The help file is read by the core, and a missing one is its error box over the help window.
void HlavniFormTest::chybiNapoveda() {
    const QString koren = QDir::currentPath();
    QTemporaryDir slozka;
    QVERIFY(QDir::setCurrent(slozka.path()));
    {
        Program p((koren + "/data/").toStdString());
        QVERIFY(p.spust());
        Odpovidac odpovidac("OK");
        // The offscreen platform gives the focus back to no window when the box closes; a
        // window manager gives it to the help window, which the answerer then closes.
        QTimer fokus;
        QObject::connect(&fokus, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget(); w && !w->isActiveWindow()) w->activateWindow();
        });
        fokus.start(20);
        p.klavesa(Qt::Key_F1);
        QStringList boxy;
        for (const Modalni& m : odpovidac.videno)
            if (m.jmeno == "QMessageBox") {
                boxy << m.text;
                QCOMPARE(m.titulek, QString("Kravalon"));
                QCOMPARE(m.ikona, QMessageBox::Critical);
            }
        QCOMPARE(boxy, QStringList{"Cannot open file napoveda.hlp."});
        QVERIFY(odpovidac.jmena().contains("napoveda_form"));
    }
    QVERIFY(QDir::setCurrent(koren));
}

void HlavniFormTest::resetZPoslednihoOkna() {
    Program p;
    QVERIFY(p.spust());
    QWidget* posledni = &p.okna->posledni_form();
    QCOMPARE(posledni->objectName(), QString("posledni_form"));
    QVERIFY(posledni->isWindow());
    const auto hraje = [&] {
        p.klavesa(Qt::Key_F5);
        p.prikaz("s");
        QCOMPARE(p.mistnost(), std::string("vchod"));
    };
    const auto resetovano = [&] {
        QCOMPARE(p.mistnost(), std::string("uvod"));
        QVERIFY(!p.hra().stav.rozehrano);
        QVERIFY(!p.akce("Uloitstvajchru1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), p.edit());
    };

    hraje();
    p.hlavni->posledni();  // what placing the bomb asks for
    QVERIFY(posledni->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(posledni));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(p.mistnost(), std::string("vchod"));
    // A click into the main window while the final window is open.
    QVERIFY(Program::aktivuj(p.hlavni));
    resetovano();

    hraje();
    QVERIFY(Program::aktivuj(posledni));
    QCOMPARE(p.mistnost(), std::string("vchod"));
    QVERIFY(Program::aktivuj(p.hlavni));
    resetovano();

    // Closing the final window gives the focus back to the main window.
    hraje();
    QVERIFY(Program::aktivuj(posledni));
    posledni->close();
    QVERIFY(Program::aktivuj(p.hlavni));
    resetovano();
}

void HlavniFormTest::bezResetuPoModalnimOkne() {
    Program p;
    QVERIFY(p.spust());
    Odpovidac odpovidac("No");
    p.klavesa(Qt::Key_F5);
    p.prikaz("s");
    for (Qt::Key k : {Qt::Key_F1, Qt::Key_F4, Qt::Key_F6, Qt::Key_F10, Qt::Key_F5}) {
        odpovidac.videno.clear();
        p.klavesa(k);
        QVERIFY2(!odpovidac.videno.isEmpty(), qPrintable(QString::number(k, 16)));
        QVERIFY(Program::aktivuj(p.hlavni));
        QCOMPARE(p.mistnost(), std::string("vchod"));
        QVERIFY(p.hra().stav.rozehrano);
        QVERIFY(p.akce("Uloitstvajchru1")->isEnabled());
    }
}

void HlavniFormTest::aboutVUvodu() {
    Program p;
    QVERIFY(p.spust());
    Odpovidac odpovidac;
    p.klavesa(Qt::Key_F8);
    QVERIFY(odpovidac.jmena().contains("about_form"));
    QCOMPARE(p.mistnost(), std::string("predsk"));
    QCOMPARE(radky(p.memo("Memo4")).last(), QString(">> Data byla změněna."));
    QCOMPARE(radky(p.memo("Memo5")), (QStringList{"Sever", "Západ"}));
    for (std::int32_t s : p.hra().stav.predmety) QCOMPARE(s, 0);
    QVERIFY(!p.hra().stav.rozehrano);
    QVERIFY(!p.akce("Uloitstvajchru1")->isEnabled());
    // No advert bound yet: the first advert.
    QCOMPARE(radky(p.memo("Memo6")), QStringList{QString::fromUtf8(kravalon::reklamy[0].data(), kravalon::reklamy[0].size())});
    // Walking works from there.
    p.prikaz("s");
    QCOMPARE(p.mistnost(), std::string("vchod"));
}

void HlavniFormTest::aboutBehemHry() {
    Program p;
    QVERIFY(p.spust());
    Odpovidac odpovidac;
    p.klavesa(Qt::Key_F5);
    p.pis("s");  // typed, not sent
    p.klavesa(Qt::Key_F8);
    QVERIFY(odpovidac.jmena().contains("about_form"));
    QCOMPARE(p.mistnost(), std::string("vchod"));
    QCOMPARE(radky(p.memo("Memo4")), (QStringList{">> Spuštění hry", ">> Jdeš na sever"}));
    QCOMPARE(p.edit()->text(), QString());
}

void HlavniFormTest::konecHry() {
    Program p;
    QVERIFY(p.spust());
    Odpovidac odpovidac("Yes");
    p.klavesa(Qt::Key_F5);
    p.klavesa(Qt::Key_F2);  // a saved game in the start room, for later
    QVERIFY(QFile::exists(p.slozka.filePath("save_m.sav")));
    // Straight to the end: the bomb built and carried into Zorky's room.
    p.hra().stav[kravalon::bomba] = kravalon::uSebe;
    p.hra().mistnost("elm");
    p.prikaz("nainstaluj bombu");

    QWidget* posledni = &p.okna->posledni_form();
    QVERIFY(posledni->isVisible());
    QCOMPARE(radky(p.memo("Memo4")).last(), QString("** Bomba nainstalována **"));
    QCOMPARE(radky(p.memo("Memo1")),
             QStringList{"Odešli e-mail s heslem a jestliže budeš mít štěstí vyhraješ tričko. "
                         "Tričko vyhrávají 2 nejrychlejší."});
    QCOMPARE(radky(p.memo("Memo5")), QStringList{""});
    QVERIFY(p.edit()->isReadOnly());
    QVERIFY(!p.akce("Novhra1")->isEnabled());
    QVERIFY(p.akce("Uloitstvajchru1")->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(posledni));
    QCOMPARE(p.mistnost(), std::string("elm"));

    // The main window takes the focus back: the intro again, the line still locked.
    QVERIFY(Program::aktivuj(p.hlavni));
    QCOMPARE(p.mistnost(), std::string("uvod"));
    QVERIFY(!p.akce("Uloitstvajchru1")->isEnabled());
    QVERIFY(!p.akce("Novhra1")->isEnabled());
    QVERIFY(p.edit()->isReadOnly());
    p.pis("s");
    QCOMPARE(p.edit()->text(), QString());
    odpovidac.videno.clear();
    p.klavesa(Qt::Key_F5);
    QVERIFY(odpovidac.videno.isEmpty());
    QCOMPARE(p.mistnost(), std::string("uvod"));

    // Loading still works; Enter on the locked line still runs the command.
    p.klavesa(Qt::Key_F3);
    QCOMPARE(p.mistnost(), std::string("predsk"));
    QVERIFY(p.edit()->isReadOnly());
    const std::uint32_t semeno = p.hra().semeno;
    QTest::keyClick(p.edit(), Qt::Key_Return);
    QVERIFY2(p.hra().semeno != semeno, "the command drew a new advert");
}

// The newest line of the log is read above the advert pane that lies over the log's foot:
// after a save and a load, whose answers are the last lines, and after the log has filled.
void HlavniFormTest::posledniRadekNadReklamou() {
    Program p;
    QVERIFY(p.spust());
    p.klavesa(Qt::Key_F5);
    QPlainTextEdit* log = p.memo("Memo4");
    const int reklama = p.w("Memo6")->y();
    // The last line's rectangle (where the text cursor stands at its end), in the client area.
    const auto posledni = [&] {
        QTextCursor c(log->document());
        c.movePosition(QTextCursor::End);
        const QRect r = log->cursorRect(c);
        return QRect(log->viewport()->mapTo(p.hlavni->centralWidget(), r.topLeft()), r.size());
    };
    for (int i = 0; i < 20; ++i) p.prikaz(i % 2 ? "j" : "s");
    for (const auto& [klavesa, text] : {std::pair{Qt::Key_F2, "Hra uložena."}, {Qt::Key_F3, "Hra nahrána."}}) {
        p.klavesa(klavesa);
        QCoreApplication::processEvents();
        QVERIFY(radky(log).last().endsWith(QString::fromUtf8(text)));
        QVERIFY(log->verticalScrollBar()->maximum() > 0);  // the log is fuller than its height
        const QRect r = posledni();
        QVERIFY2(r.bottom() < reklama, qPrintable(QString("the last line ends at %1").arg(r.bottom())));
        QVERIFY(r.top() >= log->y());
    }
    // Nothing of the layout moved for it.
    QCOMPARE(log->geometry(), QRect(8, 160, 225, 193));
}

namespace {

double jas(const QColor& c) {
    const auto slozka = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * slozka(c.redF()) + 0.7152 * slozka(c.greenF()) + 0.0722 * slozka(c.blueF());
}
double kontrast(const QColor& a, const QColor& b) {
    const double x = jas(a), y = jas(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace

// A dark desktop palette leaves every text readable: black text at least 4.5:1 against its
// background, the coloured captions and the white log at least 3:1.
void HlavniFormTest::tmavaPaleta() {
    const QPalette puvodni = QApplication::palette();
    QPalette tmava(QColor(0xE0, 0xE0, 0xE0), QColor(0x42, 0x42, 0x45));
    tmava.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2D));
    tmava.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    tmava.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    tmava.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
    QApplication::setPalette(tmava);
    {
        Program p;
        QVERIFY(p.spust());
        p.klavesa(Qt::Key_F5);
        // Also when the desktop's palette changes while the window is open.
        QApplication::setPalette(QPalette(QColor(0x30, 0x30, 0x30)));
        QCoreApplication::processEvents();  // the widgets are told of the change
        const struct {
            const char* jmeno;
            double nejmene;
        } pripady[] = {{"Memo1", 4.5}, {"Memo2", 4.5}, {"Memo3", 4.5}, {"Memo6", 4.5}, {"Edit1", 4.5},
                       {"Label3", 4.5}, {"Label4", 4.5}, {"Label5", 4.5}, {"Label6", 4.5}, {"StaticText9", 4.5},
                       {"Memo4", 3}, {"Memo5", 3}, {"Label1", 3}, {"Label2", 3}, {"Panel2", 3}};
        for (const auto& x : pripady) {
            QWidget* w = p.w(x.jmeno);
            QVERIFY2(w, x.jmeno);
            const bool pole = qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QLineEdit*>(w);
            const QColor text = w->palette().color(pole ? QPalette::Text : QPalette::WindowText);
            // A label is drawn on what lies under it: its own background where it fills it.
            const QColor pod = pole ? w->palette().color(QPalette::Base)
                                    : (w->autoFillBackground() ? w : p.hlavni->centralWidget())
                                          ->palette().color(QPalette::Window);
            QVERIFY2(kontrast(text, pod) >= x.nejmene,
                     qPrintable(QString("%1: %2 on %3, %4:1").arg(x.jmeno, text.name(), pod.name())
                                    .arg(kontrast(text, pod), 0, 'f', 2)));
        }
        for (QLabel* l : p.w("StatusBar1")->findChildren<QLabel*>())
            QVERIFY(kontrast(l->palette().color(QPalette::WindowText), l->palette().color(QPalette::Window)) >= 4.5);
        // The boxes the window asks keep the same palette.
        QMessageBox* box = nullptr;
        QTimer::singleShot(0, [&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            const QPalette b = box->palette();
            QVERIFY(kontrast(b.color(QPalette::WindowText), b.color(QPalette::Window)) >= 4.5);
            QCOMPARE(b.color(QPalette::Window), tlacitkova());
            box->close();
        });
        p.hlavni->chybaOkno("Cannot open file x");
        QVERIFY(box);
    }
    QApplication::setPalette(puvodni);
}

// The command line is a white edit field with black text, not the button face around it.
void HlavniFormTest::prikazovyRadekJeBily() {
    Program p;
    QVERIFY(p.spust());
    QCOMPARE(p.edit()->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(p.edit()->palette().color(QPalette::Text), QColor(Qt::black));
    const QImage obraz = p.edit()->grab().toImage();
    QCOMPARE(obraz.pixelColor(obraz.width() / 2, obraz.height() / 2), QColor(Qt::white));
}

// Each side window opens with its frame in the middle of the screen, the first time as every
// later time.
void HlavniFormTest::vedlejsiOknaNaStredu() {
    Program p;
    QVERIFY(p.spust());
    for (const char* jmeno : {"pribeh_form", "prikazy_form", "about_form", "napoveda_form"}) {
        auto* d = p.hlavni->findChild<QDialog*>(jmeno);
        QVERIFY2(d, jmeno);
        QList<QPoint> odchylky;
        for (int i = 0; i < 2; ++i) {
            QTimer::singleShot(0, d, [&] {
                QVERIFY(QTest::qWaitForWindowExposed(d));
                odchylky << d->frameGeometry().center() - d->screen()->availableGeometry().center();
                d->done(0);
            });
            d->exec();
        }
        QCOMPARE(odchylky.size(), 2);
        for (const QPoint& o : odchylky)
            QVERIFY2(qAbs(o.x()) <= 1 && qAbs(o.y()) <= 1,
                     qPrintable(QString("%1 lies %2, %3 off the middle").arg(jmeno).arg(o.x()).arg(o.y())));
    }
}

// The side windows make their controls after the main window's first frame, not at the first
// pass of the event loop before it; once it is out, each has them without being shown.
void HlavniFormTest::vedlejsiOknaPoPrvnimSnimku() {
    Program p;
    const QList<std::pair<QWidget*, const char*>> okna{
        {p.hlavni->findChild<QWidget*>("about_form"), "Button1"},
        {p.hlavni->findChild<QWidget*>("pribeh_form"), "Memo1"},
        {p.hlavni->findChild<QWidget*>("prikazy_form"), "Label14"},
        {p.hlavni->findChild<QWidget*>("napoveda_form"), "RichEdit1"},
        {&p.okna->posledni_form(), "Memo2"},
    };
    for (const auto& [okno, prvek] : okna) QVERIFY(okno);
    // Which side windows have their controls when the main window paints its first frame,
    // seen before the window itself handles the paint.
    class PrvniSnimek : public QObject {
    public:
        explicit PrvniSnimek(const QList<std::pair<QWidget*, const char*>>& okna) : okna_(okna) {}
        bool videno = false;
        QStringList postavenaPred;

    protected:
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && !videno) {
                videno = true;
                for (const auto& [okno, prvek] : okna_)
                    if (okno->findChild<QWidget*>(prvek)) postavenaPred << okno->objectName();
            }
            return false;
        }

    private:
        const QList<std::pair<QWidget*, const char*>>& okna_;
    } snimek(okna);
    p.hlavni->installEventFilter(&snimek);
    p.hlavni->show();
    QVERIFY(p.spust());
    const auto postavena = [&] {
        for (const auto& [okno, prvek] : okna)
            if (!okno->findChild<QWidget*>(prvek)) return false;
        return true;
    };
    QTRY_VERIFY(postavena());
    p.hlavni->removeEventFilter(&snimek);
    QVERIFY(snimek.videno);
    QCOMPARE(snimek.postavenaPred, QStringList{});
    for (const auto& [okno, prvek] : okna) QVERIFY2(!okno->isVisible(), qPrintable(okno->objectName()));
}

QTEST_MAIN(HlavniFormTest)
#include "hlavni_form_test.moc"
