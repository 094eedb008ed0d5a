/*
 * Holds the map as constant tables and answers questions about it, without any state of its own. A
 * move starts from the row that `najdiPohyb` gives for the current room; `pruchozi` tests the
 * direction on that row against the game state, and the target code then goes through
 * `najdiMistnost` to reach the description file. The tables refer to each other by room code as
 * plain text, so a mistyped code compiles and shows up only as a failed lookup during play.
 */
#include "game/mapa.h"

namespace kravalon {

// Indexed by `Smer`, as is `Pohyb::kam`, so these rows, the enumerators and the columns of
// `pohyby` must keep one order. The typed line has to equal the whole word or the single letter:
// "sever" and "s" both go north, "sev" does not.
const std::array<SmerInfo, pocetSmeru> smery = {{
    {"sever", "s", "Sever", ">> Jdeš na sever"},
    {"jih", "j", "Jih", ">> Jdeš na jih"},
    {"vychod", "v", "Východ", ">> Jdeš na východ"},
    {"zapad", "z", "Západ", ">> Jdeš na západ"},
    {"nahoru", "n", "Nahoru", ">> Jdeš nahoru"},
    {"dolu", "d", "Dolů", ">> Jdeš dolů"},
}};

// The last three values of a row belong together: when the item has the given value, the last name
// is loaded, otherwise the first. For "sat2" that means sat2.dat while `sonda` is `naMiste` and
// sat21.dat after that. Each code here needs a row in `pohyby` too, because listing the exits
// dereferences that lookup unchecked. With fewer rows than the array size, the rest would silently
// be empty rooms.
const std::array<Mistnost, 47> mistnosti = {{
    {"predsk", "před školou", "predsk"},
    {"salmo", "stánek Salmonela", "salmo"},
    {"vchod", "hlavní vchod", "vchod"},
    {"kr1", "hala v přízemí", "kr1"},
    {"ch1", "chodba u záchodů", "ch1"},
    {"ch2", "slepá chodba u parkoviště", "ch2"},
    {"wc1", "pánské záchody", "wc1"},
    {"ch3", "chodba s fotkami", "ch3"},
    {"vrat", "vrátnice", "vrat", pacidlo, pryc, "vrat1"},    // the display case pried open
    {"ch4", "chodba u šaten", "ch4"},
    {"sat1", "šatna", "sat1"},
    {"sat2", "zadní část šatny", "sat21", sonda, naMiste, "sat2"},   // the probe still in its locker
    {"kr2", "hala s automaty", "kr2"},
    {"ch5", "chodba s květináči", "ch5"},
    {"ch6", "chodba u zásobovacího vchodu", "ch6"},
    {"ch7", "chodba před jídelnou", "ch7"},
    {"jidelna", "jídelna", "jidelna"},
    {"um", "umývárna", "um"},
    {"ch8", "chodba u knihovny", "ch8"},
    {"ch9", "chodba u schodiště nahoru", "ch9"},
    {"ch10", "chodba se žebříkem", "ch10"},
    {"ch11", "chodba u tříd", "ch11"},
    {"ch12", "chodba u kabinetu tělocviku", "ch12"},
    {"k1", "kabinet tělocviku", "k1"},
    {"kr3", "hala v prvním patře", "kr3"},
    {"ch13", "chodba před učebnami praxe", "ch13"},
    {"ch14", "chodba u okna do atria", "ch14"},
    {"pr1", "učebna praxe", "pr1"},
    {"pr2", "dílna s vrtačkami", "pr2"},
    {"pr3", "dílna plošných spojů", "pr3"},
    {"ch15", "chodba u skladu", "ch15"},
    {"ch16", "chodba nad šatnami", "ch16"},
    {"ch17", "chodba s výrobky školy", "ch17"},
    {"ch18", "chodba se starými součástkami", "ch18"},
    {"ch19", "chodba s novějšími součástkami", "ch19"},
    {"mit", "učebna mikroprocesorů", "mit"},
    {"ate", "učebna automatizace", "ate"},
    {"elm", "laboratoř měření", "elm"},
    {"satna", "šatna tvé třídy", "satna"},
    {"ch21", "chodba se suplováním", "ch21"},
    {"sborovna", "sborovna", "sborovna"},
    {"ch20", "slepá chodba", "ch20"},
    {"ch22", "chodba u učebny češtiny", "ch22"},
    {"trida", "kmenová třída", "trida"},
    {"ch23", "chodba s kopírkou", "ch23"},
    {"ch24", "chodba u kabinetu", "ch24"},
    {"k2", "kabinet odborných předmětů", "k2"},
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

// Bars one side only: the way back, west from "sborovna", is a different row and stays open. While
// closed, the exit is also left out of the exit pane, and trying it logs this text.
const Dvere dvere = {"ch21", vychod, klic, pryc, ">> Hlavou dveře neprorazíš. Chtělo by to klíč."};

// Used in place of the message in `smery` after that one move; going up from "ch4", for example,
// still logs ">> Jdeš nahoru".
const ZvlastniZprava nahoruZKr1 = {"kr1", nahoru, ">> Jdeš na nahoru"};

// The result points into the constant table, so it stays valid even when `kod` is a view of
// `stav.mistnost`, which entering the room overwrites.
const Mistnost* najdiMistnost(std::string_view kod) {
    for (const Mistnost& m : mistnosti)
        if (m.kod == kod) return &m;
    // A normal answer, not an error: `spusteni` reacts to it by entering "predsk" and logging a
    // message.
    return nullptr;
}

// Finds the row by the room being left, not by a target. The match is exact, and the first one
// wins.
const Pohyb* najdiPohyb(std::string_view kod) {
    for (const Pohyb& p : pohyby)
        if (p.odkud == kod) return &p;
    return nullptr;
}

bool pruchozi(const Pohyb& p, Smer s, const Stav& stav) {
    // Comes first so that a missing exit is never taken for a closed door. `pohyb` skips empty
    // targets itself, so a false it gets from here means locked.
    if (p.kam[s].empty()) return false;
    // East from "ch21" depends on `klic` being `pryc`; with any other value the move is refused.
    // East from "kr1" fails the room test and falls through to true.
    if (p.odkud == dvere.mistnost && s == dvere.smer) return stav[dvere.predmet] == dvere.otevreno;
    return true;
}

}  // namespace kravalon
