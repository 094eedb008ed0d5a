// Prints the help as the core reads it, one paragraph a line: what the page's help window
// must show. Run under node from the folder that holds the help file.
#include <cstdio>

#include "game/rtf.h"
#include "game/texty.h"

int main() {
    using namespace kravalon;
    for (const std::string& r : rtf::radky(rtf::nacti(std::string(texty::napovedaSoubor))))
        std::printf("%s\n", r.c_str());
}
