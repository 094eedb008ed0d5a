// The Game state: the one record of everything that changes while the game is played.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace kravalon {

// The twenty objects, in the order of the item states.
enum Predmet : std::uint8_t {
    bomba, bramborak, limonada, cistic, klic, pacidlo, placatice, sonda, pribor, zrcadlo,
    listek, kniha, dratek, pajka, sroubovak, programator, kyselina, koste, kalkulacka, multimetr,
};
inline constexpr std::size_t pocetPredmetu = 20;

// Item state values: 0 not in play, 1 in its place, 2 carried, 3 used up or given away.
inline constexpr std::int32_t mimoHru = 0, naMiste = 1, uSebe = 2, pryc = 3;

struct Stav {
    std::string mistnost;                               // room code, "uvod" in the intro
    bool rozehrano = false;                             // a game started since the last intro reset
    std::int32_t pocet_reklam = 0;                      // bound of the advert draws
    std::array<std::int32_t, pocetPredmetu> predmety{}; // indexed by Predmet

    std::int32_t& operator[](Predmet p) { return predmety[p]; }
    std::int32_t operator[](Predmet p) const { return predmety[p]; }
    bool operator==(const Stav&) const = default;
};

}  // namespace kravalon
