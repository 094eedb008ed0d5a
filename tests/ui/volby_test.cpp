// The program's command line in front of the window: Qt's own arguments are taken by Qt,
// anything else is refused, and a platform that cannot be started ends in one line of ours
// and the terminal's advice, not in an abort.
#include <QProcess>
#include <QtTest>

namespace {

struct Beh {
    int status = -1;
    QProcess::ExitStatus jak = QProcess::CrashExit;
    QString chyby;
};

// Runs the program with stdin from /dev/null, quitting at the first paint of its window.
Beh spust(const QStringList& argumenty, const QString& platforma = "offscreen") {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", platforma);
    env.insert("KRAVALON_BENCH_FIRST_PAINT", "1");
    env.remove("WAYLAND_DISPLAY");
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(KRAVALON_PROGRAM, argumenty);
    if (!p.waitForFinished(30000)) p.kill();
    return {p.exitCode(), p.exitStatus(), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

class VolbyTest : public QObject {
    Q_OBJECT
private slots:
    void qtBereSveArgumenty_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::newRow("style") << QStringList{"-style", "fusion"};
        QTest::newRow("style, two dashes") << QStringList{"--style", "fusion"};
        QTest::newRow("platform") << QStringList{"-platform", "offscreen"};
        QTest::newRow("reverse") << QStringList{"-reverse"};
        QTest::newRow("several") << QStringList{"-reverse", "-style=fusion", "-qwindowtitle", "x"};
        // Taken on X only, and let pass elsewhere as any Qt program does.
        QTest::newRow("X only") << QStringList{"-display", ":9", "-nograb"};
    }
    void qtBereSveArgumenty() {
        QFETCH(QStringList, argumenty);
        const Beh b = spust(argumenty);
        QCOMPARE(b.jak, QProcess::NormalExit);
        QCOMPARE(b.status, 0);
        QVERIFY2(b.chyby.contains("first paint"), qPrintable(b.chyby));
    }

    // What neither Qt nor the program knows is refused, before any window; the terminal
    // takes no Qt arguments.
    void ostatniOdmitnuto_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("unknown") << QStringList{"-bogus"} << "unknown option '-bogus'";
        QTest::newRow("unknown after Qt's") << QStringList{"-style", "fusion", "--foo"} << "unknown option '--foo'";
        QTest::newRow("terminal") << QStringList{"--text", "-style", "fusion"} << "unknown option '-style'";
    }
    void ostatniOdmitnuto() {
        QFETCH(QStringList, argumenty);
        QFETCH(QString, zprava);
        const Beh b = spust(argumenty);
        QCOMPARE(b.jak, QProcess::NormalExit);
        QCOMPARE(b.status, 2);
        QVERIFY2(b.chyby.contains(zprava), qPrintable(b.chyby));
        QVERIFY(!b.chyby.contains("first paint"));
    }

    // A platform plugin that cannot be loaded: one line, the exit status of no display.
    void platformaKteraNejde() {
        const Beh b = spust({}, "neni-takova");
        QCOMPARE(b.jak, QProcess::NormalExit);
        QCOMPARE(b.status, 1);
        const QStringList radky = b.chyby.trimmed().split('\n');
        QStringList nase;
        for (const QString& r : radky)
            if (!r.startsWith("QStandardPaths:")) nase << r;  // the runtime folder's note, not ours
        QCOMPARE(nase.size(), 1);
        QVERIFY2(nase[0].startsWith("kravalon: ") && nase[0].contains("'neni-takova'") && nase[0].contains("--text"),
                 qPrintable(nase[0]));
    }
};

QTEST_GUILESS_MAIN(VolbyTest)
#include "volby_test.moc"
