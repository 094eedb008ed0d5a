#include "ui/qt/okna.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QLibraryInfo>
#include <QScopeGuard>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>
#include <string_view>
#include <thread>
#include <condition_variable>
#include <mutex>
#include <system_error>

#include "ui/qt/about_form.h"
#include "ui/qt/hlavni_form.h"
#include "ui/qt/napoveda_form.h"
#include "ui/qt/posledni_form.h"
#include "ui/qt/pribeh_form.h"
#include "ui/qt/prikazy_form.h"
#include "ui/qt/prvni_vykresleni.h"
#include "ui/qt/vzhled.h"

Okna::Okna(std::string data, std::string save) : Okna(kravalon::Mista{std::move(data), std::move(save)}) {}

Okna::Okna(kravalon::Mista mista) {
    hlavni_form_ = std::make_unique<Thlavni_form>(std::move(mista));
    Thlavni_form* hlavni = hlavni_form_.get();
    const kravalon::Hra& hra = hlavni->hra();
    about_form_ = new Tabout_form(hra, hlavni);
    napoveda_form_ = new Tnapoveda_form(hlavni->hra(), hlavni);
    pribeh_form_ = new Tpribeh_form(hlavni);
    prikazy_form_ = new Tprikazy_form(hlavni);
    // Created like the others but never shown: nothing in the game opens it.
    save_load_form_ = new QDialog(hlavni);
    save_load_form_->setObjectName("save_load_form");
    save_load_form_->setWindowTitle("Save/Load");
    posledni_form_ = std::make_unique<Tposledni_form>(hra);
    // Closing the main window ends the program even while the final window is open.
    posledni_form_->setAttribute(Qt::WA_QuitOnClose, false);

    hlavni->pripoj({about_form_, napoveda_form_, pribeh_form_, prikazy_form_, posledni_form_.get()});
    // The side windows make their controls once the main window's first frame is out.
    QObject::connect(hlavni, &Thlavni_form::prvniSnimek, hlavni, [this] {
        about_form_->zajisti();
        napoveda_form_->zajisti();
        pribeh_form_->zajisti();
        prikazy_form_->zajisti();
        posledni_form_->zajisti();
    });
}

// The main window goes first, so that it no longer watches the focus while the rest goes.
Okna::~Okna() {
    hlavni_form_.reset();
    posledni_form_.reset();
}

namespace {

// Whether Qt's platform plugin for Wayland (Debian's qt6-wayland) is in one of the folders that
// Qt looks for platform plugins in.
bool waylandModul() {
    QStringList slozky;
    if (const QString s = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !s.isEmpty()) slozky << s;
    for (const QString& s : qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        slozky << s + "/platforms";
    slozky << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    for (const QString& s : slozky)
        if (!QDir(s).entryList({"libqwayland*.so"}, QDir::Files).isEmpty()) return true;
    return false;
}

Displej wayland() { return waylandModul() ? Displej::lze : Displej::bezWaylandu; }

}  // namespace

Displej lzeOtevritOkno(bool xOdpovida) {
    const char* platforma = std::getenv("QT_QPA_PLATFORM");
    const std::string_view p = platforma ? platforma : "";
    const char* w = std::getenv("WAYLAND_DISPLAY");
    const bool naWaylandu = w && *w;
    if (p.empty()) {
        if (xOdpovida) return Displej::lze;
        if (!naWaylandu) return Displej::zadny;
        // Wayland is the only display there is: Qt is asked for it, not for X.
        const Displej d = wayland();
        if (d == Displej::lze) setenv("QT_QPA_PLATFORM", "wayland", 1);
        return d;
    }
    if (p.substr(0, 3) == "xcb") return xOdpovida ? Displej::lze : Displej::zadny;
    if (p.substr(0, 7) == "wayland") {
        if (naWaylandu) return wayland();
        return xOdpovida ? Displej::lze : Displej::zadny;
    }
    return Displej::lze;  // offscreen, vnc and the like need no display
}

namespace {

// Memory that runs out in any of the windows' event handlers (the core's own events show it
// themselves) is the error box, as in the core, and the window goes on.
class Aplikace : public QApplication {
public:
    using QApplication::QApplication;
    Okna* okna = nullptr;

    bool notify(QObject* cil, QEvent* udalost) override {
        try {
            return QApplication::notify(cil, udalost);
        } catch (const std::bad_alloc&) {
            if (okna && !hlasi_) {
                hlasi_ = true;
                try {
                    okna->hlavni_form().chyba("Out of memory");
                } catch (const std::bad_alloc&) {
                }
                hlasi_ = false;
            }
            return false;
        }
    }

private:
    bool hlasi_ = false;
};

// Reading the font configuration and its caches is the largest single piece of the start, and
// Qt needs it only at the first font it resolves, after it has started: a thread reads it
// meanwhile. Once Qt has started, the same thread fills Qt's font database (every installed
// face, read through fontconfig) and resolves the faces of the layout and of the menus, which
// keeps the fallback faces of each family for the whole process; the main window would
// otherwise do both at its first text, while the thread has them ready as the menus are made.
// (Font engines are kept per thread: the main thread loads the faces again for itself.)
class PripravaPisem {
public:
    PripravaPisem() {
        // With no thread to be had, Qt reads it all itself when it needs it.
        try {
            vlakno_ = std::thread([this] { priprav(); });
        } catch (const std::system_error&) {
        }
    }
    ~PripravaPisem() { pockej(); }
    PripravaPisem(const PripravaPisem&) = delete;
    PripravaPisem& operator=(const PripravaPisem&) = delete;

    // Qt has started: its font database can be filled.
    void qtBezi() { pokracuj(Stav::qtBezi); }

    // Waits for the thread; one still waiting for Qt ends without touching it.
    void pockej() {
        pokracuj(Stav::konec);
        if (vlakno_.joinable()) vlakno_.join();
    }

private:
    enum class Stav { start, qtBezi, konec };

    void pokracuj(Stav s) {
        {
            const std::lock_guard zamek(mutex_);
            if (stav_ == Stav::start) stav_ = s;
        }
        zmena_.notify_one();
    }

    void priprav() {
        // The library is there already, loaded with Qt.
        if (void* fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD)) {
            using Nacti = int (*)();
            if (const auto nacti = reinterpret_cast<Nacti>(dlsym(fontconfig, "FcInit"))) nacti();
            dlclose(fontconfig);
        }
        {
            std::unique_lock zamek(mutex_);
            zmena_.wait(zamek, [this] { return stav_ != Stav::start; });
            if (stav_ != Stav::qtBezi) return;
        }
        // Memory that runs out here is left to the main thread, which meets it again.
        try {
            QFontDatabase::families();
            for (const QFont& f : {QGuiApplication::font(), vzhled::zakladni(), vzhled::pismo("Times New Roman", 21, true)})
                QFontMetrics(f).height();
        } catch (const std::bad_alloc&) {
        }
    }

    std::mutex mutex_;
    std::condition_variable zmena_;
    Stav stav_ = Stav::start;
    std::thread vlakno_;
};

// While Qt starts, its messages wait here: a platform plugin that cannot be loaded or cannot
// reach its display ends the start in a fatal message, and then one line of ours says so
// instead, and the game goes on as with no display at all.
struct Start {
    bool bezi = false;
    QtMessageHandler predchozi = nullptr;
    std::vector<std::pair<QtMsgType, QString>> zpravy;
    const char* program = "kravalon";
};
Start start;

void zpravaPriStartu(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (!start.bezi) return start.predchozi(typ, kontext, text);
    if (typ != QtFatalMsg) {
        start.zpravy.emplace_back(typ, text);
        return;
    }
    const bool tty = isatty(STDIN_FILENO) == 1;
    const QByteArray platforma = qgetenv("QT_QPA_PLATFORM");
    const bool bezWaylandu = platforma.startsWith("wayland") && !waylandModul();
    std::fprintf(stderr, "kravalon: the window cannot be opened%s%s%s%s%s\n",
                 platforma.isEmpty() ? "" : " on the platform '", platforma.constData(),
                 platforma.isEmpty() ? "" : "'",
                 bezWaylandu ? " (Qt's Wayland platform plugin is missing: install qt6-wayland)" : "",
                 tty ? "; playing on the terminal" : "; run it with --text to play on the terminal");
    std::fflush(stderr);
    if (tty) {
        char text[] = "--text";
        char* argumenty[] = {const_cast<char*>(start.program), text, nullptr};
        execv("/proc/self/exe", argumenty);
    }
    _exit(1);
}

}  // namespace

int spustOkna(int& argc, char** argv) {
    start.program = argv[0];
    start.bezi = true;
    start.predchozi = qInstallMessageHandler(zpravaPriStartu);
    PripravaPisem pisma;
    Aplikace aplikace(argc, argv);
    pisma.qtBezi();
    // The thread uses Qt's font database, which goes with the application.
    const auto spoj = qScopeGuard([&] { pisma.pockej(); });
    start.bezi = false;
    qInstallMessageHandler(start.predchozi);
    const QMessageLogContext kontext;
    for (const auto& [typ, text] : start.zpravy) start.predchozi(typ, kontext, text);
    start.zpravy.clear();
    QApplication::setApplicationName("Kravalon");
    // The installed desktop entry and icon carry this name. The icon is taken from where it is
    // installed beside the program, not looked up in the icon theme, which took a tenth of the
    // time to the first paint; not installed, the window keeps the default icon.
    QGuiApplication::setDesktopFileName(KRAVALON_ID);
    const QString ikony = QCoreApplication::applicationDirPath() + "/" KRAVALON_IKONY_Z_BIN "/%1x%1/apps/" KRAVALON_ID ".png";
    QIcon ikona;
    for (int n : {16, 32, 48, 256})
        if (QFile::exists(ikony.arg(n))) ikona.addFile(ikony.arg(n), QSize(n, n));
    if (!ikona.isNull()) QApplication::setWindowIcon(ikona);
    kravalon::PrvniVykresleni::hlidej(aplikace);
    Okna okna;
    aplikace.okna = &okna;
    okna.hlavni_form().show();
    okna.hlavni_form().activateWindow();
    return QApplication::exec();
}
