// The rules of the verbs. Every verb is a constant table of these rules, tried in order;
// the first one that applies is carried out and ends the verb. The command dispatch is such
// a table too: its rows match the verb words and run the verbs' actions.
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
    std::string_view mistnost{};        // the room code, compared exactly; empty: any room
    std::string_view slovo{};           // the word the line is searched for; empty: not read
    Predmet predmet = bomba;            // the item state the rule looks at ...
    std::optional<std::int32_t> kdyz{}; // ... and the value it needs; empty: any value
    std::string_view odpoved{};         // the one line it answers, or
    const Rozhovor* rozhovor = nullptr; // the conversation it answers with
    std::array<std::optional<Zmena>, 2> zmeny{};  // made in this order
    bool znovu = false;                 // enter the room again, so that it shows the change
    bool celyRadek = false;             // the word must be the whole line, not only begin at
                                        // the table's character
    void (Hra::*akce)() = nullptr;      // the action it runs last
};

// Carries out the first rule of `pravidla` that applies to the current room, the command
// line (the word's first occurrence at character `znak`, 1-based, or the whole line) and the
// item states: first the state changes, then the answer, then the room is entered again where
// the rule says so, then its action runs. False when none applies.
bool proved(Hra& hra, std::span<const Pravidlo> pravidla, std::size_t znak);

// The tables, each named by its verb; the examine table is in zkoumej.h.
extern const std::span<const Pravidlo> slovesa;    // the command dispatch: words at character 1
extern const std::span<const Pravidlo> brani;      // seber, vezmi: character 7
extern const std::span<const Pravidlo> otevirani;  // otevri: character 8
extern const std::span<const Pravidlo> pouzivani;  // pouzij: character 8
extern const std::span<const Pravidlo> mluveni;    // mluv: the line is not read
extern const std::span<const Pravidlo> darovani;   // daruj: character 7

// The answers of building and placing the bomb, whose steps are their own (bomba.cpp).
extern const std::span<const std::string_view> odpovediBomby;

}  // namespace kravalon
