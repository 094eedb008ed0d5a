// Where the game folder keeps what the game reads and writes. Paths are relative to the
// working directory unless given otherwise; a folder ends with '/'.
#pragma once
#include <cstddef>
#include <string>

namespace kravalon {

// How much of a file the game reads. The game's own descriptions are under a kilobyte, its
// help and pictures a few dozen; a file far beyond that is read only to this bound, so that
// any file costs bounded time and memory (the rest of it is left unread).
inline constexpr std::size_t nejvicPopisu = std::size_t{1} << 20;
inline constexpr std::size_t nejvicNapovedy = std::size_t{4} << 20;
inline constexpr std::size_t nejvicObrazku = std::size_t{4} << 20;

// The pictures of the main, about and final windows.
enum class Obrazek { znak, ksop, presents, titul };

struct Mista {
    std::string popisy = "data/";           // the description files: popisy + code + ".dat"
    std::string ulozeni = "save/";          // the save slot's folder
    std::string napoveda = "napoveda.hlp";  // the help file
    std::string obrazky = "data/";          // the pictures: obrazky + "znak.png" and the others
};

}  // namespace kravalon
