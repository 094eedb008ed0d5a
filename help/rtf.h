// A small, strict reader for the rich text the help file is written in: paragraphs of runs
// with bold, italic, underline, size and colour. Whatever it cannot use it skips; malformed
// input yields what could be read, never a failure.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kravalon::rtf {

struct Barva {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Barva&) const = default;
};

struct Format {
    bool tucne = false;
    bool kurziva = false;
    bool podtrzeno = false;
    std::int32_t velikost = 0;   // half-points, as written after \fs; 0 = the view's own size
    std::optional<Barva> barva;  // none = the view's own text colour
    bool operator==(const Format&) const = default;
};

struct Usek {
    std::string text;  // UTF-8
    Format format;
    bool operator==(const Usek&) const = default;
};

enum class Zarovnani { vlevo, naStred, vpravo, doBloku };

struct Odstavec {
    std::vector<Usek> useky;
    Zarovnani zarovnani = Zarovnani::vlevo;
    std::int32_t odsazeni = 0;    // left indent of every line, twips (\li)
    std::int32_t prvniRadek = 0;  // the first line's indent beyond that, twips; negative hangs (\fi)
    std::string text() const;
};

struct Dokument {
    std::vector<Odstavec> odstavce;
};

// Bounds that keep hostile input harmless.
inline constexpr std::int32_t maxHloubka = 64;  // deeper groups share the state of the deepest one
inline constexpr std::int32_t minVelikost = 2;  // \fs, half-points
inline constexpr std::int32_t maxVelikost = 288;

// True when the bytes begin with "{\rtf".
bool jeRtf(std::string_view bajty);
// Reads rich text, or, when the bytes are not rich text, plain Windows-1250 text with one
// paragraph per line.
Dokument cti(std::string_view bajty);
// The text of each paragraph, one line each.
std::vector<std::string> radky(const Dokument& dokument);

}  // namespace kravalon::rtf
