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
    Pripad{"abc", 0, {"a", "b", "c"}},
    // a closing sign stays with the word before it, across one blank or more
    Pripad{"K tomu slouží jiný příkaz !", 26, {"K tomu slouží jiný", "příkaz !"}},
    Pripad{"Tak co  ?", 7, {"Tak", "co  ?"}},
    Pripad{"pět , šest …", 6, {"pět ,", "šest …"}},
    // with no other blank, the sign goes to the next row rather than a word being broken
    Pripad{"ahoj !", 4, {"ahoj", "!"}},
    Pripad{"ahoj !", 5, {"ahoj", "!"}}));

// A line that wraps flows on into the next ones, up to an empty line or one that begins with a
// blank; lines that fit stay the author's.
TEST(Vety, ALineThatWrapsFlowsOnLinesThatFitStay) {
    const std::vector<std::u32string> radky = {U"kratka", U"dlouha radka, ", U"pokracuje.", U"Dalsi veta", U"",
                                               U"nova", U" odsazena"};
    EXPECT_EQ(vety(radky, 10), (std::vector<std::u32string>{U"kratka", U"dlouha radka, pokracuje. Dalsi veta", U"",
                                                             U"nova", U" odsazena"}));
    EXPECT_EQ(vety(radky, 14), radky);
}

// The author wrapped at 20 characters: "ccc" did not fit after the first line, so the two are
// one sentence; "d" would have fitted after "bbb", so that break was the author's own.
TEST(Odstavce, JoinOnlyTheLinesTheTextsWidthBroke) {
    const std::vector<std::u32string> radky = {U"aaaa aaaa aaaa aaaa", U"ccc bbb", U"d", U"", U"eeee"};
    EXPECT_EQ(odstavce(radky, 10), (std::vector<std::u32string>{U"aaaa aaaa aaaa aaaa ccc bbb", U"d", U"", U"eeee"}));
    EXPECT_EQ(odstavce(radky, 19), radky);
    EXPECT_EQ(odstavce(radky, 25), radky);
    // a line beginning with a blank starts anew
    EXPECT_EQ(odstavce({U"aaaa aaaa", U" bb"}, 5), (std::vector<std::u32string>{U"aaaa aaaa", U" bb"}));
    // a sentence goes on after a word, a comma, or into a lower-case word; not after a full
    // stop or a number before a capital
    EXPECT_EQ(odstavce({U"Je tu den:", U"dnes"}, 5), (std::vector<std::u32string>{U"Je tu den: dnes"}));
    EXPECT_EQ(odstavce({U"Je tu kůň,", U"Žán"}, 5), (std::vector<std::u32string>{U"Je tu kůň, Žán"}));
    EXPECT_EQ(odstavce({U"Je tu kůň", U"Žán"}, 5), (std::vector<std::u32string>{U"Je tu kůň Žán"}));
    EXPECT_EQ(odstavce({U"Je tu kůň.", U"Žán"}, 5), (std::vector<std::u32string>{U"Je tu kůň.", U"Žán"}));
    // "s" went to the next line with its word: "s psem" would not have fitted
    EXPECT_EQ(odstavce({U"aaaa aaaa.", U"Bbb ccc", U"s psem"}, 5),
              (std::vector<std::u32string>{U"aaaa aaaa.", U"Bbb ccc s psem"}));
    EXPECT_EQ(odstavce({U"Volba - F3", U"Nápověda"}, 5), (std::vector<std::u32string>{U"Volba - F3", U"Nápověda"}));
}

TEST(Znaky, MalformedBytesBecomeOneReplacementEach) {
    EXPECT_EQ(znaky("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(znaky("\xE2\x82x"), U"\uFFFD\uFFFDx");
    EXPECT_EQ(utf8(znaky("Příkaz >> 😀")), "Příkaz >> 😀");
}

// The help's rich text laid out in rows: tables, indents, centring, bold, no control character.
rtf::Odstavec odstavec(std::vector<rtf::Usek> useky, std::int32_t li = 0, std::int32_t fi = 0,
                       rtf::Zarovnani z = rtf::Zarovnani::vlevo) {
    rtf::Odstavec o;
    o.useky = std::move(useky);
    o.odsazeni = li;
    o.prvniRadek = fi;
    o.zarovnani = z;
    return o;
}

const rtf::Format tucne{true, false, false, 0, std::nullopt};

std::vector<std::u32string> texty(const std::vector<Sazba>& rady) {
    std::vector<std::u32string> v;
    for (const Sazba& s : rady) v.push_back(s.text);
    return v;
}

TEST(Sazba, ParagraphsWithTabsAreATableWithAlignedColumnsOrCellsTwoBlanksApartWhereItIsTooWide) {
    rtf::Dokument d;
    d.odstavce = {odstavec({{"\tsever nebo ", {}}, {"s", tucne}, {"\tjih nebo j", {}}}),
                  odstavec({{"\tvychod nebo v\tzapad nebo z", {}}}), odstavec({{"Konec.", {}}})};
    EXPECT_EQ(texty(sazba(d, 40)),
              (std::vector<std::u32string>{U"    sever nebo s    jih nebo j", U"    vychod nebo v   zapad nebo z", U"Konec."}));
    const auto rady = sazba(d, 40);
    EXPECT_TRUE(rady[0].tucne[15]);  // the "s" in bold, the rest not
    EXPECT_FALSE(rady[0].tucne[14]);
    EXPECT_EQ(rady[0].tucne.size(), rady[0].text.size());
    EXPECT_EQ(texty(sazba(d, 20)), (std::vector<std::u32string>{U"sever nebo s  jih", U"    nebo j", U"vychod nebo v  zapad",
                                                                U"    nebo z", U"Konec."}));
}

TEST(Sazba, IndentsInColumnsABulletsRowsUnderItsTextCentringAndNoControlCharacter) {
    rtf::Dokument d;
    d.odstavce = {odstavec({{"Nadpis", tucne}}, 0, 0, rtf::Zarovnani::naStred),
                  odstavec({{"• jedna dva tri ctyri", {}}}, 300, -105),
                  odstavec({{"seber VĚC – vezmeš", {}}}, 360, -360), odstavec({}),
                  odstavec({{"a\x01" "b\x7f" "c", {}}})};
    const auto rady = sazba(d, 12);
    EXPECT_EQ(texty(rady), (std::vector<std::u32string>{U"Nadpis", U"  • jedna", U"    dva tri", U"    ctyri",
                                                        U"seber VĚC –", U"    vezmeš", U"", U"a b c"}));
    EXPECT_TRUE(rady[0].stred);
    EXPECT_EQ(rady[0].tucne, std::vector<bool>(6, true));
    EXPECT_FALSE(rady[1].stred);
}

}  // namespace
}  // namespace kravalon
