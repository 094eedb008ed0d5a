// The words "zkoumej" knows in each room, room by room in the order of the examine rows ("ch20"
// has none): written out apart from the game's table, for the tests to check it against.
#pragma once
#include <string_view>
#include <utility>
#include <vector>

namespace kravalon::test {

// The outer vector keeps the rows in order and would also hold a repeated room, which a map would
// hide, so a check can walk it beside the game's table. A word counts only together with its room:
// "fotky" stands in ch3, ch4, ch13 and ch22, "dvere" in vchod, ch2, ch11 and ch15. The list is for
// examining alone: ch21 has just "nastenku" here although a door can be opened there, and sat2 has
// "skrinky" while its locker opens to "skrinku". Words are lower case without accents. The views
// point at string literals, so they stay valid for the whole run.
inline const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> klice = {
    {"kr1", {"nastenku"}},
    {"predsk", {"ceduli", "travnik", "hieroglify"}},
    {"salmo", {"kresbu"}},
    {"vchod", {"dvere", "okenko", "vratneho"}},
    {"ch1", {"panacka"}},
    {"ch2", {"parkoviste", "dvere"}},
    {"ch3", {"zarivky", "fotky"}},
    {"ch4", {"fotky"}},
    {"sat1", {"napisy", "nalepky", "okna", "skrinky", "slupku"}},
    {"sat2", {"skrinky"}},
    {"vrat", {"vytrynu", "vratneho", "skrin", "stul"}},
    {"wc1", {"pisoary", "misy", "radiator"}},
    {"kr2", {"automaty", "nastenku"}},
    {"satna", {"ornamenty", "musky"}},
    {"ch5", {"kytky"}},
    {"ch6", {"auta", "motorky", "krabice"}},
    {"ch7", {"batohy", "bundy"}},
    {"jidelna", {"jidlo", "kucharky"}},
    {"um", {"kachlicky", "umyvadla"}},
    {"ch8", {"zarivky", "knihovnici"}},
    {"ch9", {"nastenku"}},
    {"ch10", {"zebrik", "montera"}},
    {"ch11", {"dvere"}},
    {"ch12", {"deti"}},
    {"k1", {"telocvikare", "diplomy"}},
    {"kr3", {"zabradli", "kvetiny"}},
    {"ch13", {"fotky"}},
    {"ch14", {"blazny", "divky"}},
    {"pr1", {"pocitace", "studenty", "piku"}},
    {"pr2", {"vrtacky", "krabicku", "stojanky"}},
    {"pr3", {"vrtacky", "skrin", "folu"}},
    {"ch15", {"zarivky", "dvere"}},
    {"ch16", {"zarivky", "cedulku"}},
    {"ch17", {"okna", "vytryny", "vyrobky"}},
    {"ch18", {"vytryny"}},
    {"ch19", {"vytryny", "soucastky"}},
    {"elm", {"zorkyho", "pristroje"}},
    {"mit", {"rybala", "oldu", "zaky", "pocitace"}},
    {"ate", {"lorata", "mede", "epesaky", "pocitace"}},
    {"ch21", {"nastenku"}},
    {"ch22", {"fotky", "letak"}},
    {"trida", {"tabuli", "schema", "nastenku"}},
    {"ch23", {"kopirku", "papirek"}},
    {"ch24", {"kvetiny"}},
    {"k2", {"ctibora", "bedrneho", "ilonu", "loratovou", "skrin", "pocitace", "knihy"}},
    {"sborovna", {"uklizecku", "umyvadlo", "skrinku", "nastenku"}},
};

}  // namespace kravalon::test
