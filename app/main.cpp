// Kravalon 3: opens the main window, or plays on the terminal with --text.
#include <unistd.h>

#include <cstring>
#include <iostream>

#include "ui/text/terminal.h"
#ifdef KRAVALON_OKNA
#include <dlfcn.h>
#include <limits.h>

#include <string>
#endif

namespace {

int terminal() {
    std::ios::sync_with_stdio(false);
    kravalon::Terminal t(std::cin, std::cout, isatty(STDIN_FILENO) == 1);
    return t.beh();
}

#ifdef KRAVALON_OKNA
// The window front end, loaded from beside the program; null when it cannot be loaded.
void* modulOken(const char* argv0) {
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string cesta = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string(argv0);
    cesta.erase(cesta.rfind('/') + 1);
    return dlopen((cesta + KRAVALON_MODUL_OKEN).c_str(), RTLD_NOW | RTLD_LOCAL);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
#ifdef KRAVALON_OKNA
    if (!text) {
        void* modul = modulOken(argv[0]);
        if (!modul) {
            const bool tty = isatty(STDIN_FILENO) == 1;
            std::cerr << "kravalon: cannot load the window front end (" << dlerror() << ")"
                      << (tty ? "; playing on the terminal\n" : "\n");
            if (!tty) return 1;
            return terminal();
        }
        using Lze = int (*)();
        using Spust = int (*)(int*, char**);
        const auto lze = reinterpret_cast<Lze>(dlsym(modul, "kravalon_lze_otevrit_okno"));
        const auto spust = reinterpret_cast<Spust>(dlsym(modul, "kravalon_spust_okna"));
        if (!lze || !spust) {
            std::cerr << "kravalon: " << dlerror() << '\n';
            return 1;
        }
        if (lze()) return spust(&argc, argv);
        const bool tty = isatty(STDIN_FILENO) == 1;
        std::cerr << "kravalon: no display to open the window on"
                  << (tty ? "; playing on the terminal\n" : "; run it with --text to play on the terminal\n");
        if (!tty) return 1;
    }
#else
    (void)text;
#endif
    return terminal();
}
