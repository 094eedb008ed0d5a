// The rules of the verbs that act on one room: talking, giving, opening and using.
// Each verb is a constant table of these rules, tried in order; the first one that
// applies is carried out and ends the verb.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/rozhovor.h"
#include "game/stav.h"

namespace kravalon {

class Hra;

struct Zmena {
    Predmet predmet;
    std::int32_t hodnota;
};

struct Pravidlo {
    std::string_view mistnost{};        // the room code, compared exactly
    std::string_view slovo{};           // the object word at the verb's position; empty: not read
    Predmet podle = bomba;              // the item state the rule looks at ...
    std::optional<std::int32_t> kdyz{}; // ... and the value it needs; empty: any value
    std::string_view zprava{};          // the one line it answers, or
    const Rozhovor* rozhovor = nullptr; // the conversation it answers with
    std::array<std::optional<Zmena>, 2> zmeny{};  // made in this order
    bool znovu = false;                 // enter the room again, so that it shows the change
};

// Carries out the first rule of `pravidla` that applies to the current room, the command
// line (object word at character `znak`) and the item states: first the state changes, then
// the answer, then the room is entered again where the rule says so. False when none applies.
bool proved(Hra& hra, std::span<const Pravidlo> pravidla, std::size_t znak);

}  // namespace kravalon
