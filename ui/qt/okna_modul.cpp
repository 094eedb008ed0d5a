// The window front end as a module beside the program: main.cpp loads it only when the
// window is to be opened, so that playing on the terminal never loads Qt at all.
#include "ui/qt/okna.h"

// 1: a window can be opened; 0: there is no display; 2: the only display is Wayland's, and
// Qt's platform plugin for it is missing.
extern "C" int kravalon_lze_otevrit_okno() {
    switch (lzeOtevritOkno()) {
        case Displej::lze: return 1;
        case Displej::bezWaylandu: return 2;
        case Displej::zadny: break;
    }
    return 0;
}
extern "C" int kravalon_spust_okna(int* argc, char** argv) { return spustOkna(*argc, argv); }
