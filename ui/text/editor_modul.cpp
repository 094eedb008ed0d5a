// The line editor as a module beside the program: main.cpp loads it only when a person types at
// a terminal, so that a game read from a pipe never loads libedit and what it needs.
#include "ui/text/radkovy_editor.h"

extern "C" kravalon::CteniRadku* kravalon_novy_editor(std::FILE* vstup, std::FILE* vystup, std::FILE* chyby) {
    return new kravalon::RadkovyEditor(vstup, vystup, chyby);
}
