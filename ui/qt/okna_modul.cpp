// The window front end as a module beside the program: main.cpp loads it only when the
// window is to be opened, so that playing on the terminal never loads Qt at all. The module
// runs on the shared C++ runtime and the program on its own copy: no exception may leave these
// two functions into the program's frames, whose unwinder is the other copy's.
#include <cstdio>
#include <exception>

#include "ui/qt/okna.h"

namespace {

int chyba(const char* co) {
    std::fprintf(stderr, "kravalon: %s\n", co);
    return 1;
}

}  // namespace

// 1: a window can be opened; 0: there is no display; 2: the only display is Wayland's, and
// Qt's platform plugin for it is missing. `x_odpovida` is 1 when the X server that DISPLAY
// names answered. -1: the module failed, and has said why.
extern "C" int kravalon_lze_otevrit_okno(int x_odpovida) {
    try {
        switch (lzeOtevritOkno(x_odpovida != 0)) {
            case Displej::lze: return 1;
            case Displej::bezWaylandu: return 2;
            case Displej::zadny: break;
        }
        return 0;
    } catch (const std::exception& e) {
        chyba(e.what());
    } catch (...) {
        chyba("the window front end failed");
    }
    return -1;
}

// The exit status of the window front end.
extern "C" int kravalon_spust_okna(int* argc, char** argv) {
    try {
        return spustOkna(*argc, argv);
    } catch (const std::exception& e) {
        return chyba(e.what());
    } catch (...) {
        return chyba("the window front end failed");
    }
}
