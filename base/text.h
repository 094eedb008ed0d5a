// Text at the edges of the program: Windows-1250 files in, UTF-8 everywhere inside.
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
// Splits text into lines ended by CR LF, a lone CR or a lone LF; a final line end adds no line.
std::vector<std::string> naRadky(std::string_view text);

}  // namespace kravalon
