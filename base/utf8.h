// The one UTF-8 encoder of the program: the code pages at the file edge and the help's
// \u escapes all become UTF-8 through it.
#pragma once
#include <cstddef>
#include <string>

namespace kravalon {

// Writes the UTF-8 bytes of `c` (at most 4) to `b` and returns how many. A surrogate or a
// value beyond U+10FFFF is not a character: it becomes U+FFFD.
constexpr std::size_t zakodujUtf8(char32_t c, char* b) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        b[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        b[0] = static_cast<char>(0xC0 | (c >> 6));
        b[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        b[0] = static_cast<char>(0xE0 | (c >> 12));
        b[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        b[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    b[0] = static_cast<char>(0xF0 | (c >> 18));
    b[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    b[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    b[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

inline void pridejUtf8(std::string& s, char32_t c) {
    char b[4];
    s.append(b, zakodujUtf8(c, b));
}

}  // namespace kravalon
