#include "game/mapa.h"

namespace kravalon {

const std::array<SmerInfo, pocetSmeru> smery = {{
    {"sever", "s", "Sever", ">> Jdeš na sever"},
    {"jih", "j", "Jih", ">> Jdeš na jih"},
    {"vychod", "v", "Východ", ">> Jdeš na východ"},
    {"zapad", "z", "Západ", ">> Jdeš na západ"},
    {"nahoru", "n", "Nahoru", ">> Jdeš nahoru"},
    {"dolu", "d", "Dolů", ">> Jdeš dolů"},
}};

const std::array<Mistnost, 47> mistnosti = {{
    {"predsk", "predsk"},
    {"salmo", "salmo"},
    {"vchod", "vchod"},
    {"kr1", "kr1"},
    {"ch1", "ch1"},
    {"ch2", "ch2"},
    {"wc1", "wc1"},
    {"ch3", "ch3"},
    {"vrat", "vrat", pacidlo, pryc, "vrat1"},    // the display case pried open
    {"ch4", "ch4"},
    {"sat1", "sat1"},
    {"sat2", "sat21", sonda, naMiste, "sat2"},   // the probe still in its locker
    {"kr2", "kr2"},
    {"ch5", "ch5"},
    {"ch6", "ch6"},
    {"ch7", "ch7"},
    {"jidelna", "jidelna"},
    {"um", "um"},
    {"ch8", "ch8"},
    {"ch9", "ch9"},
    {"ch10", "ch10"},
    {"ch11", "ch11"},
    {"ch12", "ch12"},
    {"k1", "k1"},
    {"kr3", "kr3"},
    {"ch13", "ch13"},
    {"ch14", "ch14"},
    {"pr1", "pr1"},
    {"pr2", "pr2"},
    {"pr3", "pr3"},
    {"ch15", "ch15"},
    {"ch16", "ch16"},
    {"ch17", "ch17"},
    {"ch18", "ch18"},
    {"ch19", "ch19"},
    {"mit", "mit"},
    {"ate", "ate"},
    {"elm", "elm"},
    {"satna", "satna"},
    {"ch21", "ch21"},
    {"sborovna", "sborovna"},
    {"ch20", "ch20"},
    {"ch22", "ch22"},
    {"trida", "trida"},
    {"ch23", "ch23"},
    {"ch24", "ch24"},
    {"k2", "k2"},
}};

//                  sever      jih        vychod      zapad     nahoru  dolu
const std::array<Pohyb, 47> pohyby = {{
    {"vchod",    {"kr1",    "predsk", "",         "",       "",     ""}},
    {"predsk",   {"vchod",  "",       "",         "salmo",  "",     ""}},
    {"kr1",      {"",       "vchod",  "ch1",      "ch3",    "kr3",  ""}},
    {"ch1",      {"wc1",    "vrat",   "ch2",      "kr1",    "",     ""}},
    {"ch3",      {"",       "",       "kr1",      "ch4",    "",     ""}},
    {"ch4",      {"kr2",    "sat1",   "ch3",      "",       "ch16", ""}},
    {"sat1",     {"ch4",    "",       "sat2",     "",       "",     ""}},
    {"kr2",      {"ch8",    "ch4",    "satna",    "ch5",    "",     ""}},
    {"ch5",      {"",       "",       "kr2",      "ch6",    "",     ""}},
    {"ch6",      {"",       "",       "ch5",      "ch7",    "",     ""}},
    {"ch7",      {"um",     "jidelna", "ch6",     "",       "",     ""}},
    {"ch8",      {"ch9",    "kr2",    "",         "",       "",     ""}},
    {"ch9",      {"ch10",   "ch8",    "",         "",       "ch21", ""}},
    {"ch10",     {"ch11",   "ch9",    "",         "",       "",     ""}},
    {"ch11",     {"ch12",   "ch10",   "",         "",       "ch23", ""}},
    {"ch12",     {"",       "ch11",   "k1",       "",       "",     ""}},
    {"kr3",      {"",       "",       "ch13",     "ch15",   "",     "kr1"}},
    {"ch13",     {"",       "pr1",    "ch14",     "kr3",    "",     ""}},
    {"pr1",      {"ch13",   "",       "",         "pr2",    "",     ""}},
    {"pr2",      {"",       "",       "pr1",      "pr3",    "",     ""}},
    {"ch15",     {"",       "",       "kr3",      "ch16",   "",     ""}},
    {"ch16",     {"ch17",   "",       "ch15",     "",       "",     "ch4"}},
    {"ch17",     {"",       "ch16",   "",         "ch18",   "",     ""}},
    {"ch18",     {"",       "ate",    "ch17",     "ch19",   "",     ""}},
    {"ch19",     {"",       "mit",    "ch18",     "",       "",     ""}},
    {"mit",      {"ch19",   "",       "ate",      "elm",    "",     ""}},
    {"ate",      {"ch18",   "",       "",         "mit",    "",     ""}},
    {"ch21",     {"ch22",   "ch20",   "sborovna", "",       "",     "ch9"}},
    {"ch22",     {"ch23",   "ch21",   "",         "trida",  "",     ""}},
    {"ch23",     {"ch24",   "ch22",   "",         "",       "",     "ch11"}},
    {"ch24",     {"",       "ch23",   "",         "k2",     "",     ""}},
    {"k1",       {"",       "",       "",         "ch12",   "",     ""}},
    {"salmo",    {"",       "",       "predsk",   "",       "",     ""}},
    {"wc1",      {"",       "ch1",    "",         "",       "",     ""}},
    {"ch2",      {"",       "",       "",         "ch1",    "",     ""}},
    {"vrat",     {"ch1",    "",       "",         "",       "",     ""}},
    {"sat2",     {"",       "",       "",         "sat1",   "",     ""}},
    {"jidelna",  {"ch7",    "",       "",         "",       "",     ""}},
    {"ch14",     {"",       "",       "",         "ch13",   "",     ""}},
    {"um",       {"",       "ch7",    "",         "",       "",     ""}},
    {"elm",      {"",       "",       "mit",      "",       "",     ""}},
    {"satna",    {"",       "",       "",         "kr2",    "",     ""}},
    {"sborovna", {"",       "",       "",         "ch21",   "",     ""}},
    {"ch20",     {"ch21",   "",       "",         "",       "",     ""}},
    {"trida",    {"",       "",       "ch22",     "",       "",     ""}},
    {"k2",       {"",       "",       "ch24",     "",       "",     ""}},
    {"pr3",      {"",       "",       "pr2",      "",       "",     ""}},
}};

const Dvere dvere = {"ch21", vychod, klic, pryc, ">> Hlavou dveře neprorazíš. Chtělo by to klíč."};

const ZvlastniZprava nahoruZKr1 = {"kr1", nahoru, ">> Jdeš na nahoru"};

const Mistnost* najdiMistnost(std::string_view kod) {
    for (const Mistnost& m : mistnosti)
        if (m.kod == kod) return &m;
    return nullptr;
}

const Pohyb* najdiPohyb(std::string_view kod) {
    for (const Pohyb& p : pohyby)
        if (p.odkud == kod) return &p;
    return nullptr;
}

bool pruchozi(const Pohyb& p, Smer s, const Stav& stav) {
    if (p.kam[s].empty()) return false;
    if (p.odkud == dvere.mistnost && s == dvere.smer) return stav[dvere.predmet] == dvere.otevreno;
    return true;
}

}  // namespace kravalon
