// The examine table: what "zkoumej" answers, row by row in the order the rows are tried.
// A carried-object row names no room and needs its object carried; a room row names its
// room and needs nothing else. Each row answers with one log line.
#pragma once
#include <array>

#include "game/pravidla.h"

namespace kravalon {

using Zkoumani = Pravidlo;

extern const std::array<Zkoumani, 123> zkoumani;

}  // namespace kravalon
