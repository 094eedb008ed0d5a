// The characters read from the bytes a terminal sends: UTF-8, no byte that stops the reading,
// and a one-byte code page's letters where the player's locale is one.
#include "ui/text/znaky_terminalu.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace kravalon {
namespace {

struct Pripad {
    const char* nazev;
    const char* kodovani;
    std::string bajty;
    std::u32string znaky;
    bool konciCeleho = true;  // no character begun is left after the last byte
};

void PrintTo(const Pripad& p, std::ostream* os) { *os << p.nazev; }

// Each byte fed alone, then a pause: the characters in their order.
std::u32string precti(ZnakyTerminalu& z, const std::string& bajty, bool* cele) {
    std::deque<char32_t> ven;
    for (const char b : bajty) z.bajt(static_cast<unsigned char>(b), ven);
    *cele = !z.rozpracovano();
    z.dokonci(ven);
    return {ven.begin(), ven.end()};
}

class ZnakyZTerminalu : public ::testing::TestWithParam<Pripad> {};

TEST_P(ZnakyZTerminalu, FromTheBytes) {
    const Pripad& p = GetParam();
    ZnakyTerminalu z(p.kodovani);
    bool cele = false;
    EXPECT_EQ(precti(z, p.bajty, &cele), p.znaky);
    EXPECT_EQ(cele, p.konciCeleho);
    // Whatever came before, the reader is whole again: a plain letter is itself.
    EXPECT_EQ(precti(z, "s\r", &cele), U"s\r");
}

INSTANTIATE_TEST_SUITE_P(, ZnakyZTerminalu, ::testing::Values(
    Pripad{"ascii_and_controls", "UTF-8", "ab\x1b\r\x7f", U"ab\x1b\r\x7f"},
    Pripad{"two_three_four_bytes", "UTF-8", "\xc5\xbe\xe2\x80\x93\xf0\x9f\x98\x80", U"ž–😀"},
    Pripad{"lone_lead_byte_before_a_letter", "UTF-8", "\xe1s", U"s"},
    Pripad{"lone_lead_byte_at_the_end", "UTF-8", "a\xe1", U"a", false},
    Pripad{"invalid_bytes", "UTF-8", "\xff\xfe\x80\xa0", U""},
    Pripad{"broken_pair", "UTF-8", "\xc3\x28", U"("},
    Pripad{"cut_three_byte_then_a_letter", "UTF-8", "\xe2\x80x", U"x"},
    Pripad{"overlong_forms", "UTF-8", "\xc0\xaf\xe0\x80\xaf\xf0\x80\x80\xaf", U""},
    Pripad{"surrogate_and_beyond_the_last", "UTF-8", "\xed\xa0\x80\xf4\x90\x80\x80\xf5", U""},
    Pripad{"the_last_character", "UTF-8", "\xf4\x8f\xbf\xbf", U"\U0010FFFF"},
    Pripad{"valid_after_broken", "UTF-8", "\xe1\xc4\x8d", U"č"},
    // The C locale's code page has no letters above 0x7F: they are dropped.
    Pripad{"ascii_locale", "ANSI_X3.4-1968", "\xe1\xe8x", U"x"},
    // A Latin-2 terminal: á and č as typed, UTF-8 still taken first; its C1 controls dropped.
    Pripad{"latin2_letters", "ISO-8859-2", "\xe1\xe8", U"áč", false},
    Pripad{"latin2_letter_before_ascii", "ISO-8859-2", "\xe1s", U"ás"},
    Pripad{"latin2_terminal_sending_utf8", "ISO-8859-2", "\xc5\xbe", U"ž"},
    Pripad{"latin2_c1_controls", "ISO-8859-2", "\x9b\x85", U""},
    Pripad{"unknown_code_page", "no-such-code-page", "\xe1s", U"s"}),
    [](const ::testing::TestParamInfo<Pripad>& i) { return std::string(i.param.nazev); });

}  // namespace
}  // namespace kravalon
