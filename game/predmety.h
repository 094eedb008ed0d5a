// The twenty items, one row each: what the Game state, the item panes and the save slot know
// of an item stands here once.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "game/stav.h"
#include "saves/soubory.h"

namespace kravalon {

struct PredmetRadek {
    Predmet predmet;                // its place in the Game state's item states
    std::string_view jmeno;         // how the code and the reports name it
    std::string_view stitek;        // how the inventory pane lists it
    std::int8_t vInventari;         // its place in the inventory pane's order
    std::string_view mistnost;      // the room where it can lie in sight ("" for none)
    std::string_view stitekVOkoli;  // how the visible-items pane lists it there
    std::int8_t vOkoli;             // its place in the visible-items pane's order, -1 for none
    std::int8_t zaznam;             // its record in "save_o.sav", -1 for an item not saved
};

// In the order of Predmet. The screwdriver's record comes before the soldering iron's, unlike
// their states; the bomb and the cleaner are not saved; the soldering iron lies in sight as
// "Pájku" and is carried as "Pájka".
// clang-format off
inline constexpr std::array<PredmetRadek, pocetPredmetu> predmety = {{
//   item         name           inventory label        inv.  room       label in the room  seen  record
    {bomba,       "bomba",       "BOMBA",               11,   "",        "",                -1,   -1},
    {bramborak,   "bramborak",   "Bramborák",           6,    "salmo",   "Bramborák",       0,    0},
    {limonada,    "limonada",    "Limonáda ZON",        2,    "salmo",   "Limonáda ZON",    1,    1},
    {cistic,      "cistic",      "Čistič na WC",        3,    "wc1",     "Čistič na WC",    5,    -1},
    {klic,        "klic",        "Klíč",                19,   "",        "",                -1,   2},
    {pacidlo,     "pacidlo",     "Páčidlo",             12,   "",        "",                -1,   3},
    {placatice,   "placatice",   "Placatice",           9,    "vrat",    "Placatice",       8,    4},
    {sonda,       "sonda",       "Sonda k osciloskopu", 0,    "",        "",                -1,   5},
    {pribor,      "pribor",      "Příbor",              15,   "jidelna", "Příbor",          6,    6},
    {zrcadlo,     "zrcadlo",     "Zrcadlo",             13,   "um",      "Zrcadlo",         7,    7},
    {listek,      "listek",      "Lístek do knihovny",  1,    "",        "",                -1,   8},
    {kniha,       "kniha",       "Kniha",               18,   "",        "",                -1,   9},
    {dratek,      "dratek",      "Drátek",              14,   "pr1",     "Drátek",          2,    10},
    {pajka,       "pajka",       "Pájka",               17,   "pr1",     "Pájku",           4,    12},
    {sroubovak,   "sroubovak",   "Šroubovák",           7,    "pr1",     "Šroubovák",       3,    11},
    {programator, "programator", "Programátor",         4,    "",        "",                -1,   13},
    {kyselina,    "kyselina",    "Kyselina",            10,   "",        "",                -1,   14},
    {koste,       "koste",       "Koště",               16,   "",        "",                -1,   15},
    {kalkulacka,  "kalkulacka",  "Kalkulačka",          5,    "",        "",                -1,   16},
    {multimetr,   "multimetr",   "Multimetr",           8,    "",        "",                -1,   17},
}};
// clang-format on

namespace detail {

// The items in the order of one of the columns above: the rows that have a place in it, each
// at its place. Fails to compile when two rows claim one place or a place stays empty.
template <std::size_t N, class Misto> constexpr std::array<Predmet, N> poradi(Misto misto) {
    std::array<Predmet, N> a{};
    std::array<bool, N> obsazeno{};
    for (const PredmetRadek& r : predmety) {
        const int i = misto(r);
        if (i < 0) continue;
        if (static_cast<std::size_t>(i) >= N || obsazeno[i]) throw "two items at one place";
        a[i] = r.predmet;
        obsazeno[i] = true;
    }
    for (const bool b : obsazeno)
        if (!b) throw "a place without its item";
    return a;
}

constexpr bool vPoradi() {
    for (std::size_t i = 0; i < predmety.size(); ++i)
        if (predmety[i].predmet != i || (predmety[i].vOkoli >= 0) == predmety[i].mistnost.empty()) return false;
    return true;
}
static_assert(vPoradi(), "the rows stand in the order of Predmet; an item in sight has its room");

constexpr std::size_t pocetVOkoli() {
    std::size_t n = 0;
    for (const PredmetRadek& r : predmety) n += r.vOkoli >= 0;
    return n;
}

}  // namespace detail

// The inventory pane's order, the visible-items pane's order and the records of the save slot.
inline constexpr auto poradiInventare =
    detail::poradi<pocetPredmetu>([](const PredmetRadek& r) { return int{r.vInventari}; });
inline constexpr auto poradiVOkoli =
    detail::poradi<detail::pocetVOkoli()>([](const PredmetRadek& r) { return int{r.vOkoli}; });
inline constexpr auto poradiZaznamu =
    detail::poradi<saves::pocetZaznamu>([](const PredmetRadek& r) { return int{r.zaznam}; });

}  // namespace kravalon
