// Conversations as data, and the one way every conversation is written to the command log.
#pragma once
#include <span>
#include <string_view>

#include "game/okno.h"

namespace kravalon {

struct Replika {
    std::string_view kdo;  // speaker label; "Ty" or "T" is the player
    std::string_view co;   // the utterance, without its quotes
};

struct Rozhovor {
    std::string_view s_kym;  // the partner as the header names them: "knihovnicí", "Rybálem"
    std::span<const Replika> repliky;
};

// Appends an empty line, the header "Rozhovor mezi Tebou a PARTNER:" and one line
// `kdo: "co"` per utterance.
void pridejRozhovor(Pane& log, const Rozhovor& r);

}  // namespace kravalon
