// Text inside the game: the file edge's codec, and character positions in the UTF-8 command line.
#pragma once
#include <cstddef>
#include <string_view>

#include "base/soubor.h"
#include "base/text.h"

namespace kravalon {

// 1-based character position of the first occurrence of `slovo` in `radek`, 0 when absent.
// Characters, not bytes: the command line is UTF-8.
std::size_t pozice(std::string_view radek, std::string_view slovo);
// True when the first occurrence of `slovo` begins at character `znak` (1-based).
bool naPozici(std::string_view radek, std::string_view slovo, std::size_t znak);
// "begins with": the first occurrence is at character 1.
inline bool zacina(std::string_view radek, std::string_view slovo) {
    return radek.substr(0, slovo.size()) == slovo;
}

}  // namespace kravalon
