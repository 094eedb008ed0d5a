// The window where the Liberation faces are missing: the font configuration of this test sees
// only the URW faces of the same metrics and DejaVu, which runs wider. The layout's faces are
// asked for by name, so the URW ones are chosen before DejaVu and the captions still fit.
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/ui/qt/program.h"

namespace {

const char* const urw = "/usr/share/fonts/opentype/urw-base35";
const char* const dejavu = "/usr/share/fonts/truetype/dejavu";

// Set before Qt starts: the font configuration is read once.
QTemporaryDir* konfigurace() {
    static QTemporaryDir slozka;
    QFile f(slozka.filePath("fonts.conf"));
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write fonts.conf");
    f.write(QString("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                    "<dir>%1</dir>\n<dir>%2</dir>\n<cachedir>%3</cachedir>\n</fontconfig>\n")
                .arg(urw, dejavu, slozka.filePath("cache"))
                .toUtf8());
    f.close();
    qputenv("FONTCONFIG_FILE", slozka.filePath("fonts.conf").toLocal8Bit());
    return &slozka;
}

bool vejdeSe(const QLabel* l) { return l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(); }

}  // namespace

class PismaTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!QDir(urw).exists()) QSKIP("fonts-urw-base35 is not installed");
        QVERIFY(!QFontDatabase::hasFamily("Liberation Sans"));  // the configuration hides them
    }

    void nahradniPismaSeVejdou() {
        Program p;
        QVERIFY(p.spust());
        for (const char* jmeno : {"Label1", "Label2"}) {
            auto* l = p.w<QLabel>(jmeno);
            QCOMPARE(QFontInfo(l->font()).family(), QString("Nimbus Roman"));
            QVERIFY2(vejdeSe(l), jmeno);
        }
        for (const char* jmeno : {"Label3", "Label4", "Label5", "Label6", "StaticText9", "Panel2"}) {
            auto* l = p.w<QLabel>(jmeno);
            QVERIFY2(QFontInfo(l->font()).family().startsWith("Nimbus Sans"), jmeno);
            QVERIFY2(vejdeSe(l), jmeno);
        }
        for (QLabel* l : p.w("StatusBar1")->findChildren<QLabel*>()) QVERIFY2(vejdeSe(l), qPrintable(l->text()));
        for (const char* jmeno : {"Memo1", "Memo2", "Memo4", "Memo6"})
            QVERIFY2(QFontInfo(p.memo(jmeno)->font()).family().startsWith("Nimbus Sans"), jmeno);
        // The advert's web address stays on one line above the command line.
        p.klavesa(Qt::Key_F5);
        for (int i = 0; i < 20; ++i) {
            p.prikaz(i % 2 ? "j" : "s");
            QPlainTextEdit* reklama = p.memo("Memo6");
            QCoreApplication::processEvents();
            QCOMPARE(reklama->document()->firstBlock().layout()->lineCount(), 1);
        }
    }

    // About's credits: each caption ends before its value begins.
    void aboutBezPrekryvu() {
        Program p;
        auto* about = p.hlavni->findChild<QWidget*>("about_form");
        QVERIFY(about);
        about->ensurePolished();
        for (auto [popisek, hodnota] : {std::pair{"Label2", "Label3"}, {"Label4", "Label5"}}) {
            auto* a = about->findChild<QLabel*>(popisek);
            auto* b = about->findChild<QLabel*>(hodnota);
            QVERIFY(a && b);
            // The blank after the caption may run into the value; its letters may not.
            QVERIFY2(a->x() + a->fontMetrics().horizontalAdvance(a->text().trimmed()) <= b->x(), popisek);
        }
    }
};

int main(int argc, char** argv) {
    QTemporaryDir* slozka = konfigurace();
    QApplication aplikace(argc, argv);
    PismaTest t;
    const int vysledek = QTest::qExec(&t, argc, argv);
    (void)slozka;
    return vysledek;
}

#include "pisma_test.moc"
