// What the main window offers beyond the game: the command history of the command line, and
// what a screen reader learns of the panes.
#include <QAccessible>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QTextEdit>
#include <QScrollBar>
#include <QRegularExpression>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "tests/ui/qt/program.h"
#include "ui/qt/posledni_form.h"

namespace {

// Text inserted into the command log, as an assistive technology is told of it.
QStringList vlozeno;
QList<QPair<int, QString>> mista;  // where each went, and as what

void zachyt(QAccessibleEvent* udalost) {
    if (udalost->type() != QAccessible::TextInserted || udalost->object()->objectName() != "Memo4")
        return;
    auto* u = static_cast<QAccessibleTextInsertEvent*>(udalost);
    QString text = u->textInserted();
    mista << qMakePair(u->changePosition(), text);
    if (text.startsWith(QChar::ParagraphSeparator)) text.remove(0, 1);
    vlozeno << text;
}

// As while a screen reader listens: the platform's accessibility is switched on and every
// event goes to `zachyt`.
struct Ctecka {
    Ctecka() {
        QAccessible::installUpdateHandler(zachyt);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        vlozeno.clear();
    }
    // The texts told that the log's text interface does not find where they were told to
    // be (it gives a line break as \n, the event as a paragraph separator).
    static QStringList jinde(QWidget* log) {
        QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(log)->textInterface();
        QStringList chybne;
        for (auto [od, text] : mista) {
            text.replace(QChar::ParagraphSeparator, '\n');
            if (t->text(od, od + int(text.size())) != text) chybne << text;
        }
        mista.clear();
        return chybne;
    }
    ~Ctecka() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
};

// Every change a pane tells an assistive technology of, by the pane's name.
QMap<QString, int> zmeny;

void zachytZmeny(QAccessibleEvent* udalost) {
    switch (udalost->type()) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::ValueChanged: ++zmeny[udalost->object()->objectName()]; break;
        default: break;
    }
}

// What the answer object said each time it showed up, as a screen reader is told of it.
QStringList ohlaseno;

void zachytOhlaseni(QAccessibleEvent* udalost) {
    if (udalost->type() != QAccessible::ObjectShow || udalost->object()->objectName() != "Oznameni") return;
    QAccessibleInterface* a = udalost->accessibleInterface();
    QCOMPARE(a->role(), QAccessible::Notification);
    ohlaseno << a->text(QAccessible::Name);
}

// The line a screen reader reads where a pane's caret is, and what it reads after it.
QStringList cteni(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    QAccessibleTextInterface* t = a->textInterface();
    int od = 0, konec = 0;
    return {t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &od, &konec).trimmed(),
            a->text(QAccessible::Description)};
}

// Presses Up or Down `kolik` times and gives the command line's text after each press.
QStringList listuj(Program& p, Qt::Key k, int kolik) {
    QStringList texty;
    for (int i = 0; i < kolik; ++i) {
        p.klavesa(k);
        texty << p.edit()->text();
    }
    return texty;
}

}  // namespace

class PohodliTest : public QObject {
    Q_OBJECT
private slots:
    void historieNahoruADolu();
    void historieBezOpakovaniAPrazdnych();
    void historieNejvyseSto();
    void prikazZHistorie();
    void escape();
    void jenProctenyRadek();
    void nazvyProCtecku_data();
    void nazvyProCtecku();
    void logOhlasujeKazdyRadek();
    void nezmenenaPaneMlci();
    void nazvyTextuAObrazku();
    void roleOken();
    void prvniFokusAbout();
    void odpovedSeOhlasi();
    void paneSeCteCela();
    void escapeZPaneDoRadku();
};

void PohodliTest::historieNahoruADolu() {
    Program p;
    QVERIFY(p.spust());
    p.klavesa(Qt::Key_F5);
    for (const char* c : {"s", "j", "z"}) p.prikaz(c);
    QCOMPARE(p.mistnost(), std::string("salmo"));

    // Up goes back from the newest and stops at the oldest; Down walks forward again and,
    // past the newest, gives back the empty line that was being written.
    QCOMPARE(listuj(p, Qt::Key_Up, 4), (QStringList{"z", "j", "s", "s"}));
    QCOMPARE(listuj(p, Qt::Key_Down, 4), (QStringList{"j", "z", "", ""}));

    // What was being written is kept while walking the history.
    p.pis("zkou");
    QCOMPARE(listuj(p, Qt::Key_Up, 2), (QStringList{"z", "j"}));
    QCOMPARE(listuj(p, Qt::Key_Down, 2), (QStringList{"z", "zkou"}));
    // Walking the history runs nothing.
    QCOMPARE(p.mistnost(), std::string("salmo"));
}

void PohodliTest::historieBezOpakovaniAPrazdnych() {
    Program p;
    QVERIFY(p.spust());
    p.klavesa(Qt::Key_F5);
    // An immediate repeat is kept once, an empty line not at all; a repeat further back is.
    for (const char* c : {"s", "j", "j", "", "s"}) p.prikaz(c);
    QCOMPARE(listuj(p, Qt::Key_Up, 4), (QStringList{"s", "j", "s", "s"}));
}

void PohodliTest::historieNejvyseSto() {
    Program p;
    QVERIFY(p.spust());
    p.klavesa(Qt::Key_F5);
    for (int i = 1; i <= 105; ++i) p.prikaz(QString("x%1").arg(i));
    const QStringList nahoru = listuj(p, Qt::Key_Up, 101);
    QCOMPARE(nahoru.first(), QString("x105"));
    QCOMPARE(nahoru[99], QString("x6"));  // the hundredth entry back is the oldest kept
    QCOMPARE(nahoru[100], QString("x6"));
}

void PohodliTest::prikazZHistorie() {
    Program p;
    QVERIFY(p.spust());
    p.klavesa(Qt::Key_F5);
    p.prikaz("z");
    p.prikaz("seber bramborák");  // with the accent no row takes it: nothing happens
    p.prikaz("seber bramborak");
    QCOMPARE(p.hra().stav[kravalon::bramborak], 2);
    p.prikaz("v");
    p.prikaz("s");
    QCOMPARE(p.mistnost(), std::string("vchod"));

    // Four back is the line with the accent; it is sent as it stands.
    QCOMPARE(listuj(p, Qt::Key_Up, 4), (QStringList{"s", "v", "seber bramborak", "seber bramborák"}));
    QCOMPARE(p.hra().okno.Edit1.text, std::string());  // the game has seen nothing yet
    const QStringList log = radky(p.memo("Memo4"));
    QTest::keyClick(p.edit(), Qt::Key_Return);
    QCOMPARE(radky(p.memo("Memo4")), log);
    QCOMPARE(p.edit()->text(), QString());

    // What was just sent is the newest entry; the walk before it walks again.
    p.klavesa(Qt::Key_Up);
    QCOMPARE(p.edit()->text(), QString("seber bramborák"));
    p.klavesa(Qt::Key_Up);
    QCOMPARE(p.edit()->text(), QString("s"));
    QTest::keyClick(p.edit(), Qt::Key_Return);
    QCOMPARE(p.mistnost(), std::string("kr1"));
    QCOMPARE(radky(p.memo("Memo4")).last(), QString(">> Jdeš na sever"));
}

void PohodliTest::escape() {
    Program p;
    QVERIFY(p.spust());
    p.klavesa(Qt::Key_F5);
    p.prikaz("s");
    p.pis("seber ž");
    p.klavesa(Qt::Key_Escape);
    QCOMPARE(p.edit()->text(), QString());
    QCOMPARE(p.mistnost(), std::string("vchod"));
    // After clearing, Up starts again at the newest entry.
    p.klavesa(Qt::Key_Up);
    QCOMPARE(p.edit()->text(), QString("s"));
    p.klavesa(Qt::Key_Escape);
    p.klavesa(Qt::Key_Down);
    QCOMPARE(p.edit()->text(), QString());
}

// The command line refuses every key once the game is over, these too.
void PohodliTest::jenProctenyRadek() {
    Program p;
    QVERIFY(p.spust());
    p.klavesa(Qt::Key_F5);
    p.prikaz("s");
    p.pis("j");
    p.edit()->setReadOnly(true);
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape}) {
        p.klavesa(k);
        QCOMPARE(p.edit()->text(), QString("j"));
    }
}

void PohodliTest::nazvyProCtecku_data() {
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("nazev");
    QTest::newRow("popis") << "Memo1" << "Popis místnosti";
    QTest::newRow("vidis") << "Memo2" << "Co se nachází v okolí";
    QTest::newRow("inventar") << "Memo3" << "Co máš u sebe";
    QTest::newRow("log") << "Memo4" << "Vykonané příkazy";
    QTest::newRow("vychody") << "Memo5" << "Kam můžeš jít";
    QTest::newRow("reklama") << "Memo6" << "Navštivte na internetu";
    // The command line's hint keeps its own spelling; a screen reader hears the word.
    QTest::newRow("prikazovy radek") << "Edit1" << "Příkazový řádek";
}

void PohodliTest::nazvyProCtecku() {
    QFETCH(QString, jmeno);
    QFETCH(QString, nazev);
    Program p;
    QVERIFY(p.spust());
    QWidget* w = p.w(jmeno.toUtf8().constData());
    QVERIFY(w);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), nazev);
    QCOMPARE(a->role(), QAccessible::EditableText);
    // The panes are read, not written; the command line is written.
    QCOMPARE(bool(a->state().readOnly), jmeno != "Edit1" && jmeno != "Memo6");
}

void PohodliTest::logOhlasujeKazdyRadek() {
    Program p;
    QVERIFY(p.spust());
    Ctecka ctecka;

    // A new game puts a fresh log in place: its one line is told.
    p.klavesa(Qt::Key_F5);
    QCOMPARE(vlozeno, QStringList{">> Spuštění hry"});
    QCOMPARE(Ctecka::jinde(p.memo("Memo4")), QStringList{});

    // Each line a command adds is told on its own, in order: a walk adds one, a
    // conversation several (an empty one among them).
    vlozeno.clear();
    p.prikaz("s");
    QCOMPARE(vlozeno, QStringList{">> Jdeš na sever"});
    p.prikaz("j");

    QFile pruchod(KRAVALON_SOURCE_DIR "/tests/e2e/walkthrough.in");
    QVERIFY(pruchod.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!pruchod.atEnd()) {
        const QString radek = QString::fromUtf8(pruchod.readLine()).trimmed();
        if (radek.startsWith(':') || radek.startsWith('#')) continue;
        const auto pred = p.hra().okno.Memo4.radky.size();
        vlozeno.clear();
        p.prikaz(radek);
        const auto& log = p.hra().okno.Memo4.radky;
        QStringList nove;
        for (auto i = pred; i < log.size(); ++i) nove << QString::fromStdString(log[i]);
        QCOMPARE(vlozeno, nove);
        QCOMPARE(Ctecka::jinde(p.memo("Memo4")), QStringList{});
        if (radek == "mluv") {
            QVERIFY(nove.size() > 3);
            QVERIFY(nove.contains(QString()));
            break;
        }
    }
    // Nothing is told for a command that adds no line.
    vlozeno.clear();
    p.prikaz("xyz");
    QCOMPARE(vlozeno, QStringList{});
}

// A pane that a command clears and refills with the lines it had tells nothing; one whose
// lines change does.
void PohodliTest::nezmenenaPaneMlci() {
    Program p;
    QVERIFY(p.spust());
    p.klavesa(Qt::Key_F5);
    QAccessible::installUpdateHandler(zachytZmeny);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    int reklamaStejna = 0, reklamaJina = 0;
    for (int i = 0; i < 30; ++i) {
        const QStringList reklama = radky(p.memo("Memo6"));
        zmeny.clear();
        p.prikaz("xyz");  // no answer: the room, its items and exits stay
        for (const char* jmeno : {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5"})
            QVERIFY2(!zmeny.contains(jmeno), jmeno);
        if (radky(p.memo("Memo6")) == reklama) {
            ++reklamaStejna;
            QVERIFY(!zmeny.contains("Memo6"));
        } else {
            ++reklamaJina;
            QVERIFY(zmeny.contains("Memo6"));
        }
    }
    QVERIFY(reklamaJina > 0);
    // A walk changes the room's panes, and they tell it.
    zmeny.clear();
    p.prikaz("s");
    for (const char* jmeno : {"Memo1", "Memo4", "Memo5"}) QVERIFY2(zmeny.contains(jmeno), jmeno);
    QVERIFY(!zmeny.contains("Memo3"));  // still nothing carried
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    qInfo("the advert stayed %d times and changed %d times", reklamaStejna, reklamaJina);
}

// Every text area and picture of every window is named for a screen reader.
void PohodliTest::nazvyTextuAObrazku() {
    Program p;
    QList<QWidget*> okna{p.hlavni, &p.okna->posledni_form()};
    for (const char* jmeno : {"napoveda_form", "pribeh_form", "prikazy_form", "about_form"})
        okna << p.hlavni->findChild<QWidget*>(jmeno);
    int textu = 0, obrazku = 0;
    for (QWidget* okno : okna) {
        QVERIFY(okno);
        okno->ensurePolished();  // as before its first showing
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            if (w->window() != okno) continue;  // a window of its own is looked at on its own
            auto* l = qobject_cast<QLabel*>(w);
            const bool obrazek = l && l->text().isEmpty() && l->hasScaledContents();
            const bool text = qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
            if (!obrazek && !text) continue;
            (obrazek ? obrazku : textu)++;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a);
            QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(okno->objectName() + "." + w->objectName()));
        }
    }
    // The six panes, the help, the story, the two of About and of the final window; the
    // emblem, About's three pictures and the final window's banner.
    QCOMPARE(textu, 6 + 1 + 1 + 2 + 2);
    QCOMPARE(obrazku, 1 + 3 + 1);
}

// The final window is a dialog to a screen reader, the status bar a status bar.
void PohodliTest::roleOken() {
    Program p;
    QCOMPARE(QAccessible::queryAccessibleInterface(&p.okna->posledni_form())->role(), QAccessible::Dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(p.w("StatusBar1"))->role(), QAccessible::StatusBar);
    const QString titulek = p.okna->posledni_form().windowTitle();
    QCOMPARE(QAccessible::queryAccessibleInterface(&p.okna->posledni_form())->text(QAccessible::Name), titulek);
}

// About opens with the focus on something to read or press, not on its note of blanks.
void PohodliTest::prvniFokusAbout() {
    Program p;
    QVERIFY(p.spust());
    auto* about = p.hlavni->findChild<QDialog*>("about_form");
    QVERIFY(about);
    QString fokus;
    QTimer::singleShot(0, about, [&] {
        QVERIFY(QTest::qWaitForWindowActive(about));
        QWidget* f = QApplication::focusWidget();
        if (f) fokus = f->objectName();
        about->accept();
    });
    about->exec();
    QVERIFY(!fokus.isEmpty());
    QVERIFY(fokus != "Memo2");
}

// Every answer is told by the answer object showing up again, the focus staying in the command
// line: the lines the command added (without their marks), and the room after a walk; never the
// advert, nothing for a command the game does not understand.
void PohodliTest::odpovedSeOhlasi() {
    Program p;
    QVERIFY(p.spust());
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(zachytOhlaseni);
    struct Konec {
        ~Konec() {
            QAccessible::installUpdateHandler(nullptr);
            QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        }
    } konec;
    bool vRadku = true;  // the focus stayed in the command line after every command
    auto po = [&](auto&& udelej) {
        ohlaseno.clear();
        udelej();
        vRadku = vRadku && QApplication::focusWidget() == p.edit();
        return ohlaseno;
    };
    const auto zacatek = [](const QString& text) { return text.section('\n', 0, 0); };
    QStringList o = po([&] { p.klavesa(Qt::Key_F5); });
    QCOMPARE(o.size(), 1);
    QVERIFY2(o[0].startsWith("Spuštění hry\nStojíš před budovou školy"), qPrintable(o[0]));

    o = po([&] { p.prikaz("z"); });
    QCOMPARE(o.size(), 1);
    QCOMPARE(zacatek(o[0]), QString("Jdeš na západ"));
    QCOMPARE(o[0].section('\n', 1), p.memo("Memo1")->toPlainText());
    QVERIFY(!o[0].contains(p.memo("Memo6")->toPlainText()));

    // The same room: its description is not read again.
    o = po([&] { p.prikaz("zkoumej kresbu"); });
    QCOMPARE(o, QStringList{"Má to být usměvavý bramborák. Spíš to ale vypadá jako nešťastná brambora s rýmou."});
    o = po([&] { p.prikaz("seber bramborak"); });
    QCOMPARE(o, QStringList{"Vzal jsi bramborák"});

    // The advert changes, and nothing is told.
    o = po([&] { for (int i = 0; i < 5; ++i) p.prikaz("xyz"); });
    QCOMPARE(o, QStringList{});

    o = po([&] { p.klavesa(Qt::Key_F2); });
    QCOMPARE(o, QStringList{"Hra uložena."});
    // The same answer again is told again.
    o = po([&] { p.klavesa(Qt::Key_F2); });
    QCOMPARE(o, QStringList{"Hra uložena."});

    // A load told from another room: its line, then the room it went back to.
    p.prikaz("v");
    o = po([&] { p.klavesa(Qt::Key_F3); });
    QCOMPARE(o.size(), 1);
    QCOMPARE(zacatek(o[0]), QString("Hra nahrána."));
    QCOMPARE(o[0].section('\n', 1), p.memo("Memo1")->toPlainText());
    QCOMPARE(p.mistnost(), std::string("salmo"));
    QVERIFY(vRadku);
}

// A pane taking the focus is read whole: the line at its caret, then the rest as its
// description; the log from its latest answer, its end still in view. The focused pane has a
// ring around it.
void PohodliTest::paneSeCteCela() {
    Program p;
    QVERIFY(p.spust());
    p.klavesa(Qt::Key_F5);
    QPlainTextEdit* vychody = p.memo("Memo5");
    vychody->setFocus(Qt::TabFocusReason);
    QCOMPARE(cteni(vychody), (QStringList{"Sever", "Západ"}));
    const QWidget* ramecek = p.w("FokusRamecek");
    QVERIFY(ramecek && ramecek->isVisible());
    QCOMPARE(ramecek->geometry(), vychody->geometry());

    // One line: the hint stays the description.
    QPlainTextEdit* vidis = p.memo("Memo2");
    vidis->setFocus(Qt::TabFocusReason);
    QCOMPARE(cteni(vidis), (QStringList{"Nevidíš nic", "Co se nachází v okolí"}));
    QCOMPARE(ramecek->geometry(), vidis->geometry());

    // The description pane: its first line on the screen, then the rest.
    p.prikaz("z");
    QPlainTextEdit* popis = p.memo("Memo1");
    popis->setFocus(Qt::TabFocusReason);
    const QStringList c = cteni(popis);
    QVERIFY(!c[0].isEmpty());
    QCOMPARE(QString(c[0] + ' ' + c[1]).simplified(), popis->toPlainText().simplified());

    // The log, after enough answers to scroll it: its latest answer (from its first line with
    // text: a conversation begins with an empty one), and its end still in view.
    for (const char* c : {"v", "s", "s", "v", "s", "j", "j", "s", "z", "n", "v", "j", "z", "z"}) p.prikaz(c);
    QPlainTextEdit* log = p.memo("Memo4");
    const qsizetype pred = radky(log).size();
    p.prikaz("mluv");
    const QString odpoved = radky(log).mid(pred).join('\n');
    QVERIFY(odpoved.contains("Rozhovor mezi Tebou a"));
    log->setFocus(Qt::TabFocusReason);
    const QStringList l = cteni(log);
    QCOMPARE(QString(l[0] + '\n' + l[1]).simplified(), odpoved.simplified());
    QVERIFY(log->verticalScrollBar()->maximum() > 0);
    QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
}

// Escape in any pane brings the focus back to the command line, and takes the ring away.
void PohodliTest::escapeZPaneDoRadku() {
    Program p;
    QVERIFY(p.spust());
    p.klavesa(Qt::Key_F5);
    p.pis("zkou");
    for (const char* jmeno : {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"}) {
        QWidget* w = p.w(jmeno);
        w->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), w);
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), p.edit());
        QVERIFY(!p.w("FokusRamecek")->isVisible());
    }
    // What was being written stays.
    QCOMPARE(p.edit()->text(), QString("zkou"));
}

QTEST_MAIN(PohodliTest)
#include "pohodli_test.moc"
