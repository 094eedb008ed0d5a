// Kravalon 3: opens the main window, or plays on the terminal with --text.
#include <unistd.h>

#include <cstring>
#include <iostream>

#include "ui/text/terminal.h"
#ifdef KRAVALON_OKNA
#include "ui/qt/okna.h"
#endif

namespace {

int terminal() {
    std::ios::sync_with_stdio(false);
    kravalon::Terminal t(std::cin, std::cout, isatty(STDIN_FILENO) == 1);
    return t.beh();
}

}  // namespace

int main(int argc, char** argv) {
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
#ifdef KRAVALON_OKNA
    if (!text) {
        if (lzeOtevritOkno()) return spustOkna(argc, argv);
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
