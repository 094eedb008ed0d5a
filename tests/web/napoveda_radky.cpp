// Prints the help as the core reads it, one paragraph a line: what the page's help window
// must show. Run under node from the folder that holds the help file.
#include <cstdio>

#include "base/soubor.h"
#include "game/mista.h"
#include "help/rtf.h"

int main() {
    using namespace kravalon;
    std::string obsah;
    if (!nactiSoubor(Mista{}.napoveda, obsah)) return 1;
    for (const std::string& r : rtf::radky(rtf::cti(obsah))) std::printf("%s\n", r.c_str());
}
