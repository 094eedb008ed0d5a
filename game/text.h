// Text at the edges of the game: Windows-1250 files in, UTF-8 everywhere inside.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kravalon {

// Decodes Windows-1250 bytes to UTF-8; the five unassigned bytes become U+FFFD.
std::string zWin1250(std::string_view bajty);
// The same as naRadky(zWin1250(bajty)), in one pass: how description files are read.
std::vector<std::string> radkyZWin1250(std::string_view bajty);
// Encodes UTF-8 as Windows-1250; a character the code page lacks becomes '?'.
std::string doWin1250(std::string_view utf8);
// Makes any byte string valid UTF-8: each byte of a broken sequence becomes U+FFFD.
std::string opravUtf8(std::string_view bajty);
// Reads a whole file as bytes; false when it cannot be opened or read.
bool nactiSoubor(const std::string& cesta, std::string& obsah);
// Splits text into lines ended by CR LF, a lone CR or a lone LF; a final line end adds no line.
std::vector<std::string> naRadky(std::string_view text);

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
