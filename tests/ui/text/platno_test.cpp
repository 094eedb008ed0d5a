// A canvas row's cells: a wide character in two cells, a joining one in none, what does not fit
// cut at the row's end, and a wide character cut in half by a later text blanked, never left
// as half a character that would push the rest of the row out of its place.
#include "ui/text/platno.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kravalon {
namespace {

// A row as text: a continuation cell as '+'.
std::u32string jakoText(const std::vector<std::uint32_t>& rada) {
    std::u32string s;
    for (const std::uint32_t b : rada) s += (b & pokracovani) == pokracovani ? U'+' : static_cast<char32_t>(b & 0xFFFFFF);
    return s;
}

struct Pripad {
    const char* nazev;
    std::u32string pred;  // written first at column 0
    int x;
    std::u32string text;
    std::u32string rada;  // the 6 cells afterwards
};
void PrintTo(const Pripad& p, std::ostream* os) { *os << p.nazev; }

class RadaPlatna : public ::testing::TestWithParam<Pripad> {};

TEST_P(RadaPlatna, Cells) {
    const Pripad& p = GetParam();
    std::vector<std::uint32_t> rada(6, U' ');
    zapisDoRady(rada.data(), 6, 0, p.pred, 0);
    zapisDoRady(rada.data(), 6, p.x, p.text, 0);
    EXPECT_EQ(jakoText(rada), p.rada);
}

INSTANTIATE_TEST_SUITE_P(, RadaPlatna, ::testing::Values(
    Pripad{"narrow", U"", 1, U"žluť", U" žluť "},
    Pripad{"wide", U"", 0, U"a\u4E00b", U"a\u4E00+b  "},
    Pripad{"cut_at_the_end", U"", 3, U"abcdef", U"   abc"},
    Pripad{"wide_at_the_last_column", U"", 4, U"a\u4E00", U"    a "},
    Pripad{"joining_left_out", U"", 0, U"e\u0301x", U"ex    "},
    Pripad{"control_characters_blank", U"", 0, U"a\x1b[2J\u009b", U"a [2J "},
    Pripad{"left_half_overwritten", U"\u4E00\u4E00\u4E00", 2, U"x", U"\u4E00+x \u4E00+"},
    Pripad{"right_half_overwritten", U"\u4E00\u4E00\u4E00", 1, U"x", U" x\u4E00+\u4E00+"},
    Pripad{"from_left_of_the_row", U"xyz", -1, U"ab", U"byz   "},
    Pripad{"half_a_wide_left_of_the_row", U"xyz", -1, U"\u4E00ab", U" ab   "}),
    [](const ::testing::TestParamInfo<Pripad>& i) { return std::string(i.param.nazev); });

// Counted as a UTF-8 terminal counts, in a program whose locale is still "C".
TEST(SirkaZnaku, ColumnsOfCharacters) {
    EXPECT_EQ(sirkaTextu(U"Příkaz >> "), 10);
    EXPECT_EQ(sirkaZnaku(U'\u4E00'), 2);
    EXPECT_EQ(sirkaZnaku(U'\U0001F600'), 2);
    EXPECT_EQ(sirkaZnaku(U'\u0301'), 0);
}

}  // namespace
}  // namespace kravalon
