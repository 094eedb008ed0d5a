// Text as a terminal shows it: one column per character, lines wrapped at word boundaries.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kravalon {

// UTF-8 to characters and back; a malformed byte becomes U+FFFD.
std::u32string znaky(std::string_view utf8);
std::string utf8(std::u32string_view znaky);

// `radek` in rows of at most `sirka` characters, broken after the last blank that fits (the
// blanks at a break are dropped), a word longer than a row broken where the row ends.
// An empty line is one empty row; `sirka` below 1 counts as 1.
std::vector<std::u32string> zalom(std::u32string_view radek, int sirka);

}  // namespace kravalon
