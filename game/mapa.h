// The school: the 47 rooms, their description files and the moves between them.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/stav.h"

namespace kravalon {

enum Smer : std::uint8_t { sever, jih, vychod, zapad, nahoru, dolu };
inline constexpr std::size_t pocetSmeru = 6;

struct SmerInfo {
    std::string_view slovo, pismeno, stitek, zprava;
};
// Direction words, exit labels and walking messages, in the order the exits are listed.
extern const std::array<SmerInfo, pocetSmeru> smery;

// A room: its code, what a reader calls it, and its description file, which two rooms choose
// by one item state.
struct Mistnost {
    std::string_view kod;
    std::string_view nazev;        // for a reader of the tables and the reports; the player never sees it
    std::string_view soubor;       // file name in the data folder, without ".dat"
    Predmet podle = bomba;         // when `jiny` is set: the item state that chooses
    std::int32_t hodnota = 0;      // ... the value for which `jiny` is loaded
    std::string_view jiny = {};
};
// In the order of the room actions.
extern const std::array<Mistnost, 47> mistnosti;

// One room's movement entry: the target for each direction, empty where there is no exit.
struct Pohyb {
    std::string_view odkud;
    std::array<std::string_view, pocetSmeru> kam;
};
// In lookup order; 98 moves.
extern const std::array<Pohyb, 47> pohyby;

// The one door that opens during the game: east of "ch21", once the key broke in its lock.
struct Dvere {
    std::string_view mistnost;
    Smer smer;
    Predmet predmet;
    std::int32_t otevreno;
    std::string_view zamceno;
};
extern const Dvere dvere;

// Going up from "kr1" has a message of its own.
struct ZvlastniZprava {
    std::string_view mistnost;
    Smer smer;
    std::string_view zprava;
};
extern const ZvlastniZprava nahoruZKr1;

const Mistnost* najdiMistnost(std::string_view kod);
const Pohyb* najdiPohyb(std::string_view kod);
// Whether a move is open in the given state (only the door can be closed).
bool pruchozi(const Pohyb& p, Smer s, const Stav& stav);

}  // namespace kravalon
