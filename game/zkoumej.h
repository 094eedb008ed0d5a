// The examine table: what "zkoumej" answers, row by row in the order the rows are tried.
#pragma once
#include <array>
#include <string_view>

#include "game/stav.h"

namespace kravalon {

struct Zkoumani {
    std::string_view slovo;     // the word typed after the verb
    std::string_view mistnost;  // a room row: the room it applies in; empty for a carried object
    Predmet predmet;            // a carried-object row: the object, which must be carried
    std::string_view odpoved;   // the one log line
};

extern const std::array<Zkoumani, 123> zkoumani;

}  // namespace kravalon
