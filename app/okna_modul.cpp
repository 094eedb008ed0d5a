// The window front end as a module beside the program: main.cpp loads it only when the
// window is to be opened, so that playing on the terminal never loads Qt at all.
#include "ui/qt/okna.h"

extern "C" int kravalon_lze_otevrit_okno() { return lzeOtevritOkno() ? 1 : 0; }
extern "C" int kravalon_spust_okna(int* argc, char** argv) { return spustOkna(*argc, argv); }
