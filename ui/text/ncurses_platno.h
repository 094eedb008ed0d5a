// The full screen's terminal through ncursesw. Only the screen module and the benchmark
// build it; the program loads it at a terminal (ui/text/obrazovka_modul.cpp).
#pragma once
#include <cstdio>
#include <memory>

#include "ui/text/platno.h"

namespace kravalon {

// The screen on the terminal that `vystup` writes to and `vstup` reads from, in a UTF-8
// locale (the environment's own, else C.UTF-8; keys are still read in the environment's
// code page where they are not UTF-8); null when that terminal cannot place the
// cursor (TERM unset, unknown or dumb).
std::unique_ptr<Platno> ncursesPlatno(std::FILE* vystup, std::FILE* vstup);

}  // namespace kravalon
