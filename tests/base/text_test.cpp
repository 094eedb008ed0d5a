// The one UTF-8 encoder, and line splitting that scans each byte a bounded number of times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/radky.h"
#include "base/text.h"
#include "base/utf8.h"

namespace kravalon {
namespace {

TEST(Utf8Koder, EncodesEveryLengthAndReplacesWhatIsNoCharacter) {
    const std::pair<char32_t, std::string> pripady[] = {
        {0x00, std::string(1, '\0')}, {0x7F, "\x7F"},          {0x80, "\xC2\x80"},
        {0x10D, "č"},                {0x7FF, "\xDF\xBF"},      {0x800, "\xE0\xA0\x80"},
        {0x20AC, "€"},               {0xFFFD, "\uFFFD"},       {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"}, {0x1F600, "😀"},        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\uFFFD"},          {0xDFFF, "\uFFFD"},       {0x110000, "\uFFFD"},
        {0xFFFFFFFF, "\uFFFD"},
    };
    for (const auto& [znak, utf8] : pripady) {
        std::string s = "x";
        pridejUtf8(s, znak);
        EXPECT_EQ(s, "x" + utf8) << std::hex << static_cast<unsigned long>(znak);
    }
}

// Counts the bytes each search looks at, up to and including the one it finds.
struct PocitaneHledani {
    std::size_t* prohledano;
    const char* operator()(const char* od, const char* do_, char c) const {
        const char* z = HledejZnak{}(od, do_, c);
        *prohledano += static_cast<std::size_t>(z - od) + (z < do_ ? 1 : 0);
        return z;
    }
};

// Each byte is looked at at most once by the search for CR and once by the one for LF,
// whatever ends the lines; before, text with CR alone was searched for LF to its end on
// every line.
TEST(RadkyLinearne, EveryByteIsSearchedAtMostTwice) {
    const auto opakuj = [](std::string_view kus, std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += kus;
        return s;
    };
    const std::string pripady[] = {
        opakuj("ab\r", 100000), opakuj("ab\n", 100000), opakuj("ab\r\n", 100000),
        opakuj("a\r\rb\n\n\r\n", 30000), opakuj("\r", 200000), opakuj("x", 300000) + "\r",
        opakuj("dlouhy radek bez konce ", 10000),
    };
    for (const std::string& text : pripady) {
        std::size_t prohledano = 0, radku = 0, znaku = 0;
        kazdyRadek(text, [&](const char*, std::size_t n) { ++radku; znaku += n; }, PocitaneHledani{&prohledano});
        EXPECT_LE(prohledano, 2 * text.size()) << text.substr(0, 12);
        const std::vector<std::string> radky = naRadky(text);
        EXPECT_EQ(radku, radky.size());
        std::size_t cekanoZnaku = 0;
        for (const std::string& r : radky) cekanoZnaku += r.size();
        EXPECT_EQ(znaku, cekanoZnaku);
    }
    EXPECT_EQ(naRadky(opakuj("ab\r", 3)), (std::vector<std::string>{"ab", "ab", "ab"}));
}

}  // namespace
}  // namespace kravalon
