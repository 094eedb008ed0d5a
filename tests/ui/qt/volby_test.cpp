// The program's command line in front of the window: Qt's own arguments are taken by Qt,
// anything else is refused, and a platform that cannot be started ends in one line of ours
// and the terminal's advice, not in an abort.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <utility>
#include <QtTest>

namespace {

struct Beh {
    int status = -1;
    QProcess::ExitStatus jak = QProcess::CrashExit;
    QString chyby;
};

// Runs the program with stdin from /dev/null, quitting at the first paint of its window; an
// empty platform leaves QT_QPA_PLATFORM unset, and `env` is the environment besides.
Beh spust(const QStringList& argumenty, const QString& platforma = "offscreen",
          const QList<std::pair<QString, QString>>& dalsi = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (platforma.isEmpty()) env.remove("QT_QPA_PLATFORM");
    else env.insert("QT_QPA_PLATFORM", platforma);
    env.insert("KRAVALON_BENCH_FIRST_PAINT", "1");
    env.remove("WAYLAND_DISPLAY");
    for (const auto& [jmeno, hodnota] : dalsi) {
        if (hodnota.isNull()) env.remove(jmeno);
        else env.insert(jmeno, hodnota);
    }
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

    // The only display is Wayland's (a socket that nothing listens on): with Qt's plugin for it
    // missing, the one line names the package that holds it; with a plugin there (the
    // system's, or one that cannot be loaded in a folder of QT_PLUGIN_PATH), the line is about
    // the platform, and Qt is asked for Wayland even when QT_QPA_PLATFORM is unset.
    void waylandBezModulu_data() {
        QTest::addColumn<QString>("platforma");
        QTest::addColumn<bool>("modul");
        const bool systemovy = !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms")
                                    .entryList({"libqwayland*.so"}, QDir::Files)
                                    .isEmpty();
        QTest::newRow("asked for, the system's plugin") << "wayland" << systemovy;
        QTest::newRow("the only display, the system's plugin") << "" << systemovy;
        QTest::newRow("asked for, a plugin in QT_PLUGIN_PATH") << "wayland" << true;
        QTest::newRow("the only display, a plugin in QT_PLUGIN_PATH") << "" << true;
    }
    void waylandBezModulu() {
        QFETCH(QString, platforma);
        QFETCH(bool, modul);
        QTemporaryDir slozka;
        QVERIFY(slozka.isValid());
        QString pluginy;  // null: QT_PLUGIN_PATH unset
        if (QString(QTest::currentDataTag()).contains("QT_PLUGIN_PATH")) {
            QVERIFY(QDir(slozka.path()).mkpath("platforms"));
            QFile neplatny(slozka.path() + "/platforms/libqwayland-generic.so");
            QVERIFY(neplatny.open(QIODevice::WriteOnly));
            neplatny.write("not a library");
            pluginy = slozka.path();
        }
        const Beh b = spust({}, platforma,
                            {{"DISPLAY", QString()}, {"WAYLAND_DISPLAY", slozka.path() + "/no-such-socket"},
                             {"XDG_RUNTIME_DIR", slozka.path()}, {"QT_PLUGIN_PATH", pluginy},
                             {"QT_QPA_PLATFORM_PLUGIN_PATH", QString()}});
        QCOMPARE(b.jak, QProcess::NormalExit);
        QCOMPARE(b.status, 1);
        QStringList nase;
        for (const QString& r : b.chyby.trimmed().split('\n'))
            if (r.startsWith("kravalon: ")) nase << r;
        QCOMPARE(nase.size(), 1);
        QVERIFY2(nase[0].contains("--text"), qPrintable(b.chyby));
        if (modul) QVERIFY2(nase[0].contains("'wayland'") && !nase[0].contains("qt6-wayland"), qPrintable(b.chyby));
        else QVERIFY2(nase[0].contains("Wayland") && nase[0].contains("qt6-wayland"), qPrintable(b.chyby));
    }
};

QTEST_GUILESS_MAIN(VolbyTest)
#include "volby_test.moc"
