// What the inventory pane must list for a given Game state, written out here on its own so
// that the fuzz targets check the game against it rather than against itself.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/stav.h"

namespace kravalon::fuzz {

struct Stitek {
    Predmet predmet;
    std::string_view text;
};
// The inventory pane's labels, in the order it lists them.
inline constexpr Stitek inventar[] = {
    {sonda, "Sonda k osciloskopu"}, {listek, "Lístek do knihovny"}, {limonada, "Limonáda ZON"},
    {cistic, "Čistič na WC"},       {programator, "Programátor"},   {kalkulacka, "Kalkulačka"},
    {bramborak, "Bramborák"},       {sroubovak, "Šroubovák"},        {multimetr, "Multimetr"},
    {placatice, "Placatice"},       {kyselina, "Kyselina"},          {bomba, "BOMBA"},
    {pacidlo, "Páčidlo"},           {zrcadlo, "Zrcadlo"},            {dratek, "Drátek"},
    {pribor, "Příbor"},             {koste, "Koště"},                {pajka, "Pájka"},
    {kniha, "Kniha"},               {klic, "Klíč"},
};

// The lines of the inventory pane: the carried items (state 2), or the "nothing" line.
inline std::vector<std::string> neseno(const Stav& stav) {
    std::vector<std::string> radky;
    for (const Stitek& s : inventar)
        if (stav[s.predmet] == uSebe) radky.emplace_back(s.text);
    if (radky.empty()) radky.emplace_back("Nic u sebe nemáš");
    return radky;
}

}  // namespace kravalon::fuzz
