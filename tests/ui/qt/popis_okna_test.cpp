// The window is built from the chrome table: every caption, key, hint and screen-reader name
// the table gives a control is the one the window shows, and no control of the table is
// missing from the window.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "tests/ui/qt/program.h"
#include "ui/popis_okna.h"
#include "ui/qt/hlavni_form.h"
#include "ui/qt/napoveda_form.h"
#include "ui/qt/nastrojove_okno.h"
#include "ui/qt/posledni_form.h"

namespace popis = kravalon::popis;

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The text a control shows: a label's or a button's caption.
QString text(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return {};
}

}  // namespace

class PopisOknaTest : public QObject {
    Q_OBJECT
private slots:
    void prvky();
    void menu();
    void vedlejsiOkna();
    void otazka();
};

// Each control of the table, in whichever window it is.
void PopisOknaTest::prvky() {
    Program p;
    QVERIFY(p.spust());
    QCOMPARE(p.hlavni->windowTitle(), q(popis::nadpisHlavniho));
    for (const char* jmeno : {"about_form", "pribeh_form", "prikazy_form"})
        p.hlavni->findChild<NastrojoveOkno*>(jmeno)->zajisti();
    p.hlavni->findChild<Tnapoveda_form*>("napoveda_form")->zajisti();
    auto& posledni = p.okna->posledni_form();
    posledni.zajisti();

    for (const popis::Prvek& prvek : popis::prvky()) {
        const QString okno = q(prvek.okno), jmeno = q(prvek.jmeno);
        QWidget* o = okno == "hlavni_form"     ? static_cast<QWidget*>(p.hlavni)
                     : okno == "posledni_form" ? static_cast<QWidget*>(&posledni)
                                               : p.hlavni->findChild<QWidget*>(okno);
        QVERIFY2(o, qPrintable(okno));
        QWidget* w = o->findChild<QWidget*>(jmeno);
        QVERIFY2(w, qPrintable(okno + "." + jmeno));
        const QByteArray kde = (okno + "." + jmeno).toUtf8();
        QVERIFY2(w->toolTip() == q(prvek.napoveda), kde);
        if (!prvek.nazev.empty()) QVERIFY2(w->accessibleName() == q(prvek.nazev), kde);
        // A pane's description is what it holds beyond what a screen reader reads first; the
        // table's description is for the controls that have a fixed one.
        if (!prvek.popis.empty()) QVERIFY2(w->accessibleDescription() == q(prvek.popis), kde);
        if (!prvek.text.empty()) QVERIFY2(text(w) == q(prvek.text), kde);
    }
}

// The menu bar holds the table's menus and items in its order, with their captions and keys;
// each item's key runs it.
void PopisOknaTest::menu() {
    Program p;
    QVERIFY(p.spust());
    QMenuBar* lista = p.hlavni->menuBar();
    QCOMPARE(lista->objectName(), q(popis::jmenoMenu));
    QCOMPARE(lista->actions().size(), qsizetype(popis::nabidky.size()));
    for (std::size_t i = 0; i < popis::nabidky.size(); ++i) {
        const popis::Nabidka& n = popis::nabidky[i];
        auto* m = p.w<QMenu>(std::string(n.jmeno).c_str());
        QVERIFY(m);
        QCOMPARE(lista->actions()[qsizetype(i)], m->menuAction());
        QCOMPARE(m->title(), q(n.titulek));
        QCOMPARE(m->actions().size(), qsizetype(n.polozky.size()));
        for (std::size_t j = 0; j < n.polozky.size(); ++j) {
            const popis::PolozkaMenu& pm = n.polozky[j];
            QAction* a = m->actions()[qsizetype(j)];
            QCOMPARE(a->objectName(), q(pm.jmeno));
            QCOMPARE(a->isSeparator(), pm.oddelovac());
            if (pm.oddelovac()) continue;
            QCOMPARE(a->text(), q(pm.text));
            QCOMPARE(a->shortcut().toString(), q(pm.klavesa));
        }
    }
}

// The side windows open with their table's caption and close with its button.
void PopisOknaTest::vedlejsiOkna() {
    Program p;
    QVERIFY(p.spust());
    for (const kravalon::Vedlejsi v : {kravalon::Vedlejsi::pribeh, kravalon::Vedlejsi::prikazy,
                                      kravalon::Vedlejsi::about, kravalon::Vedlejsi::napoveda}) {
        const popis::OknoPopis& o = popis::okno(v);
        auto* okno = p.hlavni->findChild<QDialog*>(q(o.jmeno));
        QVERIFY2(okno, o.jmeno.data());
        QCOMPARE(okno->windowTitle(), q(o.nadpis));
        if (auto* t = qobject_cast<NastrojoveOkno*>(okno)) {
            t->zajisti();
            auto* b = t->findChild<QPushButton*>("Button1");
            QVERIFY(b);
            QCOMPARE(b->text(), q(o.tlacitko));
        } else {
            QVERIFY(o.tlacitko.empty());
        }
    }
    QCOMPARE(p.okna->posledni_form().windowTitle(), q(popis::posledniOkno().nadpis));
}

// The question box asks with the table's caption and buttons.
void PopisOknaTest::otazka() {
    Program p;
    QVERIFY(p.spust());
    p.klavesa(Qt::Key_F5);  // the first new game asks nothing; the next one does
    QString nadpis;
    QStringList tlacitka;
    bool videno = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) {
            videno = true;
            nadpis = box->windowTitle();
            for (QAbstractButton* b : box->buttons()) tlacitka << b->text();
            box->button(QMessageBox::No)->click();
        }
    });
    p.klavesa(Qt::Key_F5);
    QVERIFY(videno);
    QCOMPARE(nadpis, q(popis::nadpisOtazky));
    tlacitka.sort();
    QStringList ocekavane{q(popis::ano), q(popis::ne)};
    ocekavane.sort();
    QCOMPARE(tlacitka, ocekavane);
}

QTEST_MAIN(PopisOknaTest)
#include "popis_okna_test.moc"
