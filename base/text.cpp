/*
 * Converts text between Windows-1250 and UTF-8, repairs damaged UTF-8 and splits text into lines.
 * One table of the upper 128 bytes is the source for both directions: at compile time it is
 * expanded into ready UTF-8 per byte for decoding, and sorted by code point for encoding. Both
 * decoding functions run through dekoduj, while encoding first passes its input through opravUtf8
 * and relies on the result being well formed. Nothing here reports an error: what cannot be
 * converted is replaced by a substitute character.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "base/radky.h"
#include "base/utf8.h"

namespace kravalon {
namespace {

// Indexed by byte minus 0x80, so the order of the entries is the code page itself. 0xFFFD marks a
// byte with no character.
constexpr std::array<char16_t, 128> horni = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Every byte as ready UTF-8 (1 to 3 bytes, padded to 4), so that decoding copies a fixed-size
// entry per byte without branching on the character.
struct Utf8Znak {
    char b[4];
    std::uint8_t n;
};
constexpr std::array<Utf8Znak, 256> utf8Znaky = [] {
    std::array<Utf8Znak, 256> t{};
    for (std::size_t k = 0; k < t.size(); ++k) {
        const char32_t c = k < 0x80 ? static_cast<char32_t>(k) : horni[k - 0x80];
        // Byte 0x8A, for instance, takes horni[10] = 0x0160 and is stored as C5 A0 with n = 2. A
        // char16_t never needs more than three bytes.
        t[k].n = static_cast<std::uint8_t>(zakodujUtf8(c, t[k].b));
    }
    return t;
}();

// Decodes `bajty` into `s` (replacing its contents). One pass into room for the longest
// result: the string keeps some spare capacity, which costs less than measuring first.
void dekoduj(std::string_view bajty, std::string& s) {
    // Each byte yields at most three, but every table copy writes four: the last one may start at
    // 3 * (size - 1) and touch one byte past the longest result, which the extra room covers.
    s.resize(3 * bajty.size() + 3);
    char* const zacatek = s.data();
    char* o = zacatek;
    const char* p = bajty.data();
    const char* const konec = p + bajty.size();
    constexpr std::uint64_t horniBity = 0x8080808080808080u;
    while (p + 8 <= konec) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if ((w & horniBity) == 0) {  // eight ASCII characters, the common case
            std::memcpy(o, p, 8);
            o += 8;
            p += 8;
            continue;
        }
        for (const char* k = p + 8; p < k; ++p) {
            const Utf8Znak& z = utf8Znaky[static_cast<unsigned char>(*p)];
            // All four bytes are copied, yet `o` moves by the real length only, so the next
            // character overwrites the padding.
            std::memcpy(o, z.b, 4);
            o += z.n;
        }
    }
    for (; p < konec; ++p) {
        const Utf8Znak& z = utf8Znaky[static_cast<unsigned char>(*p)];
        std::memcpy(o, z.b, 4);
        o += z.n;
    }
    s.resize(static_cast<std::size_t>(o - zacatek));
}

// The code page backwards, sorted by code point, for a binary search instead of a scan.
struct ZpetZnak {
    char16_t cp;
    unsigned char bajt;
};
constexpr std::array<ZpetZnak, 128> horniZpet = [] {
    std::array<ZpetZnak, 128> t{};
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = {horni[k], static_cast<unsigned char>(0x80 + k)};
    std::sort(t.begin(), t.end(), [](const ZpetZnak& a, const ZpetZnak& b) { return a.cp < b.cp; });
    return t;
}();

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is broken.
std::size_t delkaZnaku(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t n;
    char32_t min;
    if ((c & 0xE0) == 0xC0) { n = 2; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { n = 3; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { n = 4; min = 0x10000; }
    else return 0;
    if (i + n > s.size()) return 0;
    // The shift leaves just the payload bits of the lead byte: 0x1F for n = 2, 0x0F for 3, 0x07
    // for 4.
    char32_t cp = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Refuses overlong forms (C0 80 gives 0, below the minimum 0x80), values beyond Unicode and
    // surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::string zWin1250(std::string_view bajty) {
    std::string s;
    dekoduj(bajty, s);
    return s;
}

std::vector<std::string> radkyZWin1250(std::string_view bajty) {
    std::vector<std::string> radky;
    radky.reserve(8);
    // Splitting before decoding gives the same lines, because CR and LF are single bytes in both
    // encodings and no upper byte decodes to either.
    kazdyRadek(bajty, [&](const char* p, std::size_t n) { dekoduj({p, n}, radky.emplace_back()); });
    return radky;
}

std::string doWin1250(std::string_view utf8) {
    // The loop below depends on this repair: a broken sequence would give n = 0 and `i` would
    // never advance.
    const std::string platne = opravUtf8(utf8);
    std::string s;
    for (std::size_t i = 0; i < platne.size();) {
        const std::size_t n = delkaZnaku(platne, i);
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(platne[i + k]); };
        char32_t cp = n == 1 ? b(0) : b(0) & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (b(k) & 0x3F);
        i += n;
        if (cp < 0x80) { s += static_cast<char>(cp); continue; }
        const auto z = std::lower_bound(horniZpet.begin(), horniZpet.end(), cp,
                                        [](const ZpetZnak& a, char32_t b) { return a.cp < b; });
        // lower_bound returns the first entry not below cp, so equality must still be checked.
        // U+FFFD is excluded because it stands in the table for the unassigned bytes and would
        // otherwise be encoded as one of them.
        s += z != horniZpet.end() && z->cp == cp && cp != 0xFFFD ? static_cast<char>(z->bajt) : '?';
    }
    return s;
}

std::string opravUtf8(std::string_view bajty) {
    std::string s;
    s.reserve(bajty.size());
    for (std::size_t i = 0; i < bajty.size();) {
        const std::size_t n = delkaZnaku(bajty, i);
        // Moving on by one byte lets a valid character right after the damage survive: E2 82 41
        // becomes two U+FFFD and then "A".
        if (n == 0) { s += "\xEF\xBF\xBD"; ++i; }
        else { s.append(bajty.substr(i, n)); i += n; }
    }
    return s;
}

// Empty text gives no lines, while an empty line between two line ends is kept as an empty string.
std::vector<std::string> naRadky(std::string_view text) {
    std::vector<std::string> radky;
    radky.reserve(8);
    kazdyRadek(text, [&](const char* p, std::size_t n) { radky.emplace_back(p, n); });
    return radky;
}

}  // namespace kravalon
