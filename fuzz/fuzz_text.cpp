// The text edge on arbitrary bytes: decoding Windows-1250 (also straight into lines), repairing
// UTF-8, splitting lines and finding words by character. Every result must be valid UTF-8, and the functions must agree
// with each other (decode then encode gives the bytes back, a repaired valid text is unchanged).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/text.h"

namespace {

using namespace kravalon;

// An independent check of well-formed UTF-8 (no overlongs, no surrogates, at most U+10FFFF).
bool platneUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c < 0x80) { ++i; continue; }
        else if (c >= 0xC2 && c <= 0xDF) n = 2;
        else if (c == 0xE0) { n = 3; lo = 0xA0; }
        else if (c == 0xED) { n = 3; hi = 0x9F; }
        else if (c >= 0xE1 && c <= 0xEF) n = 3;
        else if (c == 0xF0) { n = 4; lo = 0x90; }
        else if (c == 0xF4) { n = 4; hi = 0x8F; }
        else if (c >= 0xF1 && c <= 0xF3) n = 4;
        else return false;
        if (i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if (d < (k == 1 ? lo : 0x80) || d > (k == 1 ? hi : 0xBF)) return false;
        }
        i += n;
    }
    return true;
}

std::size_t znaku(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

void over(bool ok, const char* co) {
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", co);
        std::abort();
    }
}

// The five bytes that Windows-1250 leaves unassigned.
bool neprirazeny(unsigned char c) { return c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bajty(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = zWin1250(bajty);
    over(platneUtf8(utf8), "zWin1250 gave invalid UTF-8");
    over(znaku(utf8) == bajty.size(), "zWin1250 must give one character per byte");
    const std::string zpet = doWin1250(utf8);
    over(zpet.size() == bajty.size(), "doWin1250(zWin1250(x)) changed the length");
    for (std::size_t i = 0; i < bajty.size(); ++i) {
        const auto c = static_cast<unsigned char>(bajty[i]);
        over(zpet[i] == (neprirazeny(c) ? '?' : bajty[i]), "doWin1250(zWin1250(x)) is not x");
    }

    over(radkyZWin1250(bajty) == naRadky(utf8), "radkyZWin1250 differs from naRadky(zWin1250)");

    const std::string opraveno = opravUtf8(bajty);
    over(platneUtf8(opraveno), "opravUtf8 gave invalid UTF-8");
    over(platneUtf8(bajty) == (opraveno == bajty), "opravUtf8 must keep valid text and only that");
    over(opravUtf8(opraveno) == opraveno, "opravUtf8 is not idempotent");

    const auto radky = naRadky(opraveno);
    for (const std::string& r : radky) {
        over(r.find_first_of("\r\n") == std::string::npos, "a line holds a line end");
        over(platneUtf8(r), "naRadky cut a character");
    }
    // Against a plain model: every CR LF and lone CR read as LF, one line per LF-ended piece.
    std::string lf;
    for (std::size_t i = 0; i < opraveno.size(); ++i) {
        if (opraveno[i] == '\r') {
            lf += '\n';
            if (i + 1 < opraveno.size() && opraveno[i + 1] == '\n') ++i;
        } else {
            lf += opraveno[i];
        }
    }
    std::string spojeno;
    for (std::size_t i = 0; i < radky.size(); ++i) spojeno += (i ? "\n" : "") + radky[i];
    const bool lfNaKonci = !lf.empty() && lf.back() == '\n';
    std::size_t lfu = 0;
    for (const char c : lf) lfu += c == '\n';
    over(spojeno + (lfNaKonci ? "\n" : "") == lf, "naRadky lost or added text");
    over(radky.size() == lfu + (!lf.empty() && !lfNaKonci), "naRadky made a wrong number of lines");

    // Words: split the input in two and look for the second part in the first.
    const std::size_t pul = size ? data[0] % (size + 1) : 0;
    const std::string radek = opravUtf8(bajty.substr(0, pul)), slovo = opravUtf8(bajty.substr(pul));
    const std::size_t p = pozice(radek, slovo);
    const std::size_t bajt = radek.find(slovo);
    over((p == 0) == (bajt == std::string::npos), "pozice disagrees with find");
    if (p) over(p == znaku(radek.substr(0, bajt)) + 1, "pozice counted bytes, not characters");
    for (std::size_t k = 0; k <= 12; ++k)
        over(naPozici(radek, slovo, k) == (p == k && p != 0), "naPozici disagrees with pozice");
    if (p) over(naPozici(radek, slovo, p), "naPozici misses the word at its position");
    return 0;
}
