// Where the game folder keeps what the game reads and writes. Paths are relative to the
// working directory unless given otherwise; a folder ends with '/'.
#pragma once
#include <string>

namespace kravalon {

// The pictures of the main, about and final windows.
enum class Obrazek { znak, ksop, presents, titul };

struct Mista {
    std::string popisy = "data/";           // the description files: popisy + code + ".dat"
    std::string ulozeni = "save/";          // the save slot's folder
    std::string napoveda = "napoveda.hlp";  // the help file
    std::string obrazky = "data/";          // the pictures: obrazky + "znak.png" and the others
};

}  // namespace kravalon
