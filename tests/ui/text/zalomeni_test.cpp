// Lines wrapped for the terminal: at the last blank that fits, a word longer than a row broken
// where the row ends, and UTF-8 counted in characters.
#include "ui/text/zalomeni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kravalon {
namespace {

struct Pripad {
    std::string radek;
    int sirka;
    std::vector<std::string> rady;
};

class Zalomeni : public ::testing::TestWithParam<Pripad> {};

TEST_P(Zalomeni, RowsOfAtMostTheWidth) {
    const Pripad& p = GetParam();
    std::vector<std::string> rady;
    for (const std::u32string& r : zalom(znaky(p.radek), p.sirka)) rady.push_back(utf8(r));
    EXPECT_EQ(rady, p.rady);
}

INSTANTIATE_TEST_SUITE_P(, Zalomeni, ::testing::Values(
    Pripad{"", 10, {""}},
    Pripad{"krátký", 10, {"krátký"}},
    // exactly the width: one row; a character more: broken at the blank
    Pripad{"žluťoučký kůň", 13, {"žluťoučký kůň"}},
    Pripad{"žluťoučký kůň", 12, {"žluťoučký", "kůň"}},
    // the blanks at a break are dropped, those inside a row kept
    Pripad{"a  b    c", 4, {"a  b", "c"}},
    // a word longer than a row
    Pripad{"www.kvelt-software.cz/kravalon", 12, {"www.kvelt-so", "ftware.cz/kr", "avalon"}},
    Pripad{"ab dlouhéslovo", 5, {"ab", "dlouh", "éslov", "o"}},
    // a line of blanks only, and a leading blank kept
    Pripad{" ", 5, {" "}},
    Pripad{"      ", 3, {"   ", "   "}},
    Pripad{" x y", 2, {" x", "y"}},
    Pripad{"abc", 0, {"a", "b", "c"}}));

TEST(Znaky, MalformedBytesBecomeOneReplacementEach) {
    EXPECT_EQ(znaky("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(znaky("\xE2\x82x"), U"\uFFFD\uFFFDx");
    EXPECT_EQ(utf8(znaky("Příkaz >> 😀")), "Příkaz >> 😀");
}

}  // namespace
}  // namespace kravalon
