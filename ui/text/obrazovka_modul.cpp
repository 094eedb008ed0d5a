// The full screen's terminal library as a module beside the program: main.cpp loads it only
// when a person plays at a terminal, so that a game read from a pipe never loads ncurses.
#include "ui/text/ncurses_platno.h"

extern "C" kravalon::Platno* kravalon_nove_platno(std::FILE* vystup, std::FILE* vstup) {
    return kravalon::ncursesPlatno(vystup, vstup).release();
}
