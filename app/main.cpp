// Kravalon 3: opens the main window, or plays on the terminal with --text.
#include <dlfcn.h>
#include <limits.h>
#include <malloc.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "game/mista.h"
#include "game/texty.h"
#include "ui/text/cteni_radku.h"
#include "ui/text/obrazovka.h"
#include "ui/text/platno.h"
#include "ui/text/terminal.h"

namespace {

constexpr const char* pouziti =
    "Použití: kravalon [--text [--plain] [--zaznam SOUBOR]]\n"
    "Kravalon 3, textová adventura v češtině.\n"
    "\n"
    "Nainstalovanou hru spouštěj příkazem kravalon-start se stejnými volbami: ten založí\n"
    "složku hry (obvykle ~/.local/share/kravalon) a spustí v ní kravalon. Program kravalon\n"
    "spuštěný přímo hledá data/, napoveda.hlp a save/ ve složce, ve které ho spouštíš.\n"
    "Když tam nejsou, v terminálu to hned řekne a skončí; v okně a po řádcích z roury\n"
    "ohlásí chybu, až soubor bude potřeba (Nová hra, Nápověda, uložení).\n"
    "\n"
    "  --text      hrát v terminálu: přes celou obrazovku, a když vstup nebo výstup není\n"
    "              terminál, po řádcích (příkazy ze standardního vstupu, odpovědi na\n"
    "              standardní výstup)\n"
    "  --plain     s --text: hrát po řádcích i na terminálu\n"
    "  --zaznam SOUBOR\n"
    "              s --text: psát průběh hry do souboru SOUBOR (UTF-8): každý příkaz\n"
    "              a co na něj hra odpověděla; soubor je po každém příkazu celý\n"
    "  --help      vypsat tuto nápovědu a skončit\n"
    "  --version   vypsat verzi a skončit\n";

// What the command line asks for; `konec` is set when the program is to exit at once.
struct Volby {
    bool text = false;
    bool plain = false;
    bool konec = false;
    int status = 0;
    const char* zaznam = nullptr;  // --zaznam SOUBOR
    const char* qt = nullptr;  // the first of Qt's own arguments, which only the window takes
};

// Qt's standard arguments, which Qt takes from the command line when the window opens; those
// of the first list are followed by a value ("-style fusion" or "-style=fusion"). One or two
// leading dashes, as Qt takes them.
constexpr std::string_view qtSHodnotou[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                            "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                            "display", "geometry", "style", "stylesheet", "qmljsdebugger"};
constexpr std::string_view qtBezHodnoty[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// How many arguments from argv[i] on are one of Qt's: 0, 1, or 2 with its value.
int qtArgument(int i, int argc, char** argv) {
    std::string_view a = argv[i];
    if (a.starts_with("--")) a.remove_prefix(2);
    else if (a.starts_with('-')) a.remove_prefix(1);
    else return 0;
    const auto rovna = a.find('=');
    const std::string_view jmeno = a.substr(0, rovna);
    for (std::string_view q : qtSHodnotou)
        if (jmeno == q) return rovna != std::string_view::npos ? 1 : (i + 1 < argc ? 2 : 0);
    for (std::string_view q : qtBezHodnoty)
        if (a == q) return 1;
    return 0;
}

int neznamy(std::string_view a) {
    std::cerr << "kravalon: " << (a.starts_with('-') ? "unknown option '" : "unexpected argument '") << a << "'\n"
              << pouziti;
    return 2;
}

Volby volby(int argc, char** argv) {
    Volby v;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--text") {
            v.text = true;
        } else if (a == "--plain") {
            v.text = v.plain = true;
        } else if (a == "--zaznam" || a.starts_with("--zaznam=")) {
            if (a == "--zaznam" && i + 1 >= argc) {
                std::cerr << "kravalon: --zaznam needs a file name\n" << pouziti;
                return {v.text, v.plain, true, 2};
            }
            v.text = true;
            v.zaznam = a == "--zaznam" ? argv[++i] : argv[i] + 9;
        } else if (a == "--help" || a == "-h") {
            std::cout << pouziti;
            return {v.text, v.plain, true, 0, nullptr};
        } else if (a == "--version") {
            std::cout << "Kravalon 3 " << kravalon::texty::verze << '\n';
            return {v.text, v.plain, true, 0, nullptr};
        } else if (const int n = qtArgument(i, argc, argv)) {
            if (!v.qt) v.qt = argv[i];
            i += n - 1;
        } else {
            return {v.text, v.plain, true, neznamy(a), nullptr};
        }
    }
    return v;
}

// A file of the program's: beside it in the build folder, in the module folder once installed.
std::string vlastni(const char* soubor, const char* argv0) {
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string slozka = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string(argv0);
    slozka.erase(slozka.rfind('/') + 1);
    const std::string vedle = slozka + soubor;
    if (access(vedle.c_str(), F_OK) == 0) return vedle;
    return slozka + KRAVALON_MODUL_INSTALOVANY + soubor;
}

// A module of the program. Null when it cannot be loaded; dlerror() says why. A module binds
// all its own references as it loads (it is linked with -z now), so one that needs what is not
// there is not loaded; the libraries it brings bind as in a program that links them: each as it
// was linked, at its load or at a function's first call.
void* modul(const char* soubor, const char* argv0) {
    return dlopen(vlastni(soubor, argv0).c_str(), RTLD_LAZY | RTLD_LOCAL);
}

#ifdef KRAVALON_PROGRAM_S_MODULY
// This program plays from a pipe and opens the window; it carries its own C++ runtime for a
// fast start from a pipe, and the window module brings the shared one that Qt needs. A game at
// a terminal, whose modules bind to the core of the other program, is that program's, which
// gets the arguments given. Returns only when it cannot be started.
bool naTerminal(const Volby& v) {
    return v.text && !v.qt && isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}
int programSModuly(char** argv) {
    const std::string cesta = vlastni(KRAVALON_PROGRAM_S_MODULY, argv[0]);
    execv(cesta.c_str(), argv);
    std::cerr << "kravalon: cannot start " << cesta << " (" << std::strerror(errno) << ")\n";
    return 1;
}
#endif

#ifdef KRAVALON_OKNA
// Whether the X server that DISPLAY names answers: Qt ends the program when it cannot reach
// its display, so this is asked before Qt starts. Connecting is the only sure test, and it is
// tried on a thread while the window module loads. libxcb is what Qt's platform plugin for X
// uses, so it is there wherever Qt could open a window, and it stays loaded for the plugin;
// without it Qt decides.
class OdpovedX {
public:
    OdpovedX() {
        const char* displej = std::getenv("DISPLAY");
        if (!displej || !*displej) return;
        void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
        pripoj_ = xcb ? reinterpret_cast<Pripoj>(dlsym(xcb, "xcb_connect")) : nullptr;
        chyba_ = xcb ? reinterpret_cast<Chyba>(dlsym(xcb, "xcb_connection_has_error")) : nullptr;
        odpoj_ = xcb ? reinterpret_cast<Odpoj>(dlsym(xcb, "xcb_disconnect")) : nullptr;
        if (!pripoj_ || !chyba_ || !odpoj_) {
            odpovida_ = true;
            return;
        }
        try {
            vlakno_ = std::thread([this] { odpovida_ = zkus(); });
        } catch (const std::system_error&) {
            odpovida_ = zkus();
        }
    }
    ~OdpovedX() { vysledek(); }
    OdpovedX(const OdpovedX&) = delete;
    OdpovedX& operator=(const OdpovedX&) = delete;

    bool vysledek() {
        if (vlakno_.joinable()) vlakno_.join();
        return odpovida_;
    }

private:
    using Pripoj = void* (*)(const char*, int*);
    using Chyba = int (*)(void*);
    using Odpoj = void (*)(void*);

    bool zkus() const {
        void* spojeni = pripoj_(nullptr, nullptr);
        const bool ok = chyba_(spojeni) == 0;
        odpoj_(spojeni);
        return ok;
    }

    Pripoj pripoj_ = nullptr;
    Chyba chyba_ = nullptr;
    Odpoj odpoj_ = nullptr;
    bool odpovida_ = false;
    std::thread vlakno_;
};

// The game on the terminal when the window cannot be opened (the window is kravalon's, which
// hands a game at a terminal to the other program).
int naTerminaluMistoOkna(char** argv) {
    char text[] = "--text";
    char* argumenty[] = {argv[0], text, nullptr};
    return programSModuly(argumenty);
}
#endif

// The line editor, when a person types at a terminal and the editor module is there.
std::unique_ptr<kravalon::CteniRadku> editor(const char* argv0) {
    // The editor draws on the terminal it reads from.
    if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1) return nullptr;
    void* m = modul(KRAVALON_MODUL_EDITORU, argv0);
    using Novy = kravalon::CteniRadku* (*)(std::FILE*, std::FILE*, std::FILE*);
    const auto novy = m ? reinterpret_cast<Novy>(dlsym(m, "kravalon_novy_editor")) : nullptr;
    return std::unique_ptr<kravalon::CteniRadku>(novy ? novy(stdin, stdout, stderr) : nullptr);
}

// The full screen's terminal, when a person plays at a terminal that can place the cursor and
// the screen module is there.
std::unique_ptr<kravalon::Platno> obrazovka(const char* argv0) {
    const char* term = std::getenv("TERM");
    if (!term || !*term || std::string_view(term) == "dumb") return nullptr;
    void* m = modul(KRAVALON_MODUL_OBRAZOVKY, argv0);
    using Nove = kravalon::Platno* (*)(std::FILE*, std::FILE*);
    const auto nove = m ? reinterpret_cast<Nove>(dlsym(m, "kravalon_nove_platno")) : nullptr;
    return std::unique_ptr<kravalon::Platno>(nove ? nove(stdout, stdin) : nullptr);
}

int sirkaTerminalu() {
    winsize w{};
    return ioctl(STDOUT_FILENO, TIOCGWINSZ, &w) == 0 ? w.ws_col : 0;
}

// A person at a terminal outside the game folder hears so before anything is drawn, with the
// ways to start the game right; false then. A folder of the game beside the program (a build
// folder in the source tree) is named.
bool veSlozceHry(const char* argv0) {
    const kravalon::Mista m;
    const std::string popis = m.popisy + "predsk.dat";
    const bool data = access(popis.c_str(), R_OK) == 0, napoveda = access(m.napoveda.c_str(), R_OK) == 0;
    if (data && napoveda) return true;
    char tady[PATH_MAX];
    const std::string slozka = getcwd(tady, sizeof tady) ? tady : ".";
    std::cerr << "kravalon: ve složce " << slozka << " není " << (data ? "" : popis) << (data || napoveda ? "" : " ani ")
              << (napoveda ? "" : m.napoveda) << ": tady hra neběží.\n"
              << "Nainstalovanou hru spusť příkazem kravalon-start --text";
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string program = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string(argv0);
    bool prikaz = false;
    for (int nahoru = 0; n > 0 && nahoru < 2 && program.rfind('/') != std::string::npos; ++nahoru) {
        program.erase(program.rfind('/'));
        const std::string kandidat = (program.empty() ? std::string("/") : program) + "/";
        if (access((kandidat + popis).c_str(), R_OK) == 0 && access((kandidat + m.napoveda).c_str(), R_OK) == 0) {
            std::cerr << ",\nnebo tuto hru ve složce " << kandidat << ": cd " << kandidat << " && "
                      << std::string_view(exe, static_cast<std::size_t>(n)).substr(kandidat.size()) << " --text";
            prikaz = true;
            break;
        }
    }
    std::cerr << (prikaz ? "\n" : ".\n");
    return false;
}

// A person at a terminal keeps the game in progress in the game folder; the transcript is
// written where --zaznam says. Pipes keep neither journal file.
void soubory(kravalon::SouboryHry& s, bool naTerminalu, const char* zaznam) {
    if (naTerminalu) s.denik = kravalon::souborRozehrane;
    if (zaznam) s.zaznam = zaznam;
}

int terminal(const char* argv0, bool plain, const char* zaznam) {
    // A reader that goes away is a write that fails (EPIPE): one line on standard error and
    // status 1, not a silent death by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    const bool naTerminalu = isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
    if (naTerminalu && !veSlozceHry(argv0)) return 1;
    if (naTerminalu && !plain) {
        if (const auto p = obrazovka(argv0)) {
            kravalon::Obrazovka o(*p);
            soubory(o.soubory(), naTerminalu, zaznam);
            return o.beh();
        }
    }
    if (const auto e = editor(argv0)) {
        kravalon::Terminal t(*e, std::cout);
        t.naTerminalu(sirkaTerminalu);
        soubory(t.soubory(), naTerminalu, zaznam);
        return t.beh();
    }
    // Without the editor, lines are read as they come, with the prompt when a person types them.
    kravalon::Terminal t(std::cin, std::cout, isatty(STDIN_FILENO) == 1);
    if (naTerminalu) t.naTerminalu(sirkaTerminalu);
    soubory(t.soubory(), naTerminalu, zaznam);
    return t.beh();
}

}  // namespace

int main(int argc, char** argv) {
    const Volby v = volby(argc, argv);
    if (v.konec) return v.status;
#ifdef KRAVALON_PROGRAM_S_MODULY
    if (naTerminal(v)) return programSModuly(argv);
#endif
    const bool text = v.text;
#ifdef KRAVALON_OKNA
    // Qt takes its own arguments (-style, -platform, -reverse, ...) when the window opens and
    // refuses what is left; the terminal takes none.
    if (text && v.qt) return neznamy(v.qt);
    if (!text) {
        // A platform asked for on the command line counts as one asked for in the environment.
        for (int i = 1; i < argc; ++i) {
            const std::string_view a = argv[i];
            if ((a == "-platform" || a == "--platform") && i + 1 < argc) setenv("QT_QPA_PLATFORM", argv[i + 1], 1);
            if (a.starts_with("-platform=") || a.starts_with("--platform="))
                setenv("QT_QPA_PLATFORM", argv[i] + a.find('=') + 1, 1);
        }
        // The window's start allocates a few megabytes on three threads at once. The heap of a
        // thread other than the first grows a page range at a time, each step a change of the
        // process's mappings that the other threads' page faults and library loads wait for:
        // every heap is made, and the first one grown, by 8 MiB at a time instead (pages that
        // are never written take no memory).
        mallopt(M_TOP_PAD, 8 << 20);
        OdpovedX x;
        void* okna = modul(KRAVALON_MODUL_OKEN, argv[0]);
        if (!okna) {
            const bool tty = isatty(STDIN_FILENO) == 1;
            std::cerr << "kravalon: cannot load the window front end (" << dlerror() << ")"
                      << (tty ? "; playing on the terminal\n" : "\n");
            if (!tty) return 1;
            return naTerminaluMistoOkna(argv);
        }
        using Lze = int (*)(int);
        using Spust = int (*)(int*, char**);
        const auto lze = reinterpret_cast<Lze>(dlsym(okna, "kravalon_lze_otevrit_okno"));
        const auto spust = reinterpret_cast<Spust>(dlsym(okna, "kravalon_spust_okna"));
        if (!lze || !spust) {
            std::cerr << "kravalon: " << dlerror() << '\n';
            return 1;
        }
        const int displej = lze(x.vysledek() ? 1 : 0);
        if (displej == 1) return spust(&argc, argv);
        if (displej < 0) return 1;
        const bool tty = isatty(STDIN_FILENO) == 1;
        std::cerr << (displej == 2 ? "kravalon: the window cannot be opened on Wayland: Qt's Wayland platform plugin is "
                                     "missing (install qt6-wayland)"
                                   : "kravalon: no display to open the window on")
                  << (tty ? "; playing on the terminal\n" : "; run it with --text to play on the terminal\n");
        if (!tty) return 1;
        return naTerminaluMistoOkna(argv);
    }
#else
    if (v.qt) return neznamy(v.qt);
    (void)text;
#endif
    return terminal(argv[0], v.plain, v.zaznam);
}
