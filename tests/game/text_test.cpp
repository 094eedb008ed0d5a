// The file edge: Windows-1250 in and out, line ends, and character positions in UTF-8.
#include <gtest/gtest.h>

#include "game/text.h"

namespace kravalon {
namespace {

using Radky = std::vector<std::string>;

TEST(Win1250, DecodesTheCzechLetters) {
    EXPECT_EQ(zWin1250("\x8A\x8D\x8E\x9A\x9D\x9E\xC1\xC8\xC9\xCC\xCD\xD2\xD3\xD8\xD9\xDA\xDD"
                       "\xE1\xE8\xE9\xEC\xED\xEF\xF2\xF3\xF8\xF9\xFA\xFD"),
              "ŠŤŽšťžÁČÉĚÍŇÓŘŮÚÝáčéěíďňóřůúý");
    // In this code page the range from 0x80 holds printable characters, so 0x80 gives € and 0x96
    // gives –. 0xA0 has to stay a no-break space.
    EXPECT_EQ(zWin1250("\x80\x84\x93\x96\xA0"), "€„“–\u00A0");
    // The length is passed because a bare literal would end at the zero byte.
    EXPECT_EQ(zWin1250(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Win1250, UnassignedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(zWin1250("\x81\x83\x88\x90\x98"), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Win1250, EncodesBackAndReplacesWhatItLacks) {
    const std::string vse = "Příliš žluťoučký kůň úpěl ďábelské ódy";
    EXPECT_EQ(zWin1250(doWin1250(vse)), vse);
    EXPECT_EQ(doWin1250("kr1"), "kr1");
    // One question mark stands for one lost character, not one byte: the four-byte emoji gives a
    // single ?, and so does the stray 0xFF. ß exists in the code page as 0xDF.
    EXPECT_EQ(doWin1250("a😀ß\xff"), "a?\xDF?");
}

TEST(Utf8, BrokenSequencesAreReplacedByteByByte) {
    EXPECT_EQ(opravUtf8("ok žár"), "ok žár");
    EXPECT_EQ(opravUtf8("\xC3"), "\uFFFD");
    // The byte after a broken lead is judged afresh, so 0x28 survives as a bracket.
    EXPECT_EQ(opravUtf8("\xC3\x28"), "\uFFFD(");
    EXPECT_EQ(opravUtf8("\xE2\x82"), "\uFFFD\uFFFD");
    EXPECT_EQ(opravUtf8("\xC0\xAF"), "\uFFFD\uFFFD");        // overlong
    EXPECT_EQ(opravUtf8("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD");  // surrogate
    EXPECT_EQ(opravUtf8("\xF4\x90\x80\x80"), "\uFFFD\uFFFD\uFFFD\uFFFD");  // beyond U+10FFFF
    EXPECT_EQ(opravUtf8("😀"), "😀");
}

TEST(Radky, EveryLineEndSplits) {
    // A line end closes a line and opens none, so "a\r\n" is one line and the empty text has none.
    // CR LF is one end but LF CR is two, hence the empty line in "a\n\rb".
    const std::pair<std::string, Radky> pripady[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\n\nb", {"a", "", "b"}},
    };
    for (const auto& [text, radky] : pripady) EXPECT_EQ(naRadky(text), radky) << text;
}

TEST(Pozice, CountsCharactersNotBytes) {
    // Positions count from 1 and 0 means not found: "seber " is six characters, so the word starts
    // at 7. "sebeř" takes one byte more and still gives 7.
    EXPECT_EQ(pozice("seber bramborak", "bramborak"), 7u);
    EXPECT_EQ(pozice("seber bramborak", "kapr"), 0u);
    EXPECT_EQ(pozice("sebeř bramborak", "bramborak"), 7u);
    EXPECT_EQ(pozice("😀 x", "x"), 3u);
    EXPECT_EQ(pozice("bramborak bramborak", "bramborak"), 1u);
    EXPECT_TRUE(naPozici("seber-bramborak", "bramborak", 7));
    EXPECT_TRUE(naPozici("seberžbramborak", "bramborak", 7));
    EXPECT_FALSE(naPozici("seber  bramborak", "bramborak", 7));
    EXPECT_FALSE(naPozici("seberbramborak", "bramborak", 7));
    // Only the first occurrence counts.
    EXPECT_FALSE(naPozici("dvere dvere", "dvere", 7));
    EXPECT_TRUE(naPozici("otevri dvere dvere", "dvere", 8));
    EXPECT_FALSE(naPozici("ab", "abc", 1));
    EXPECT_FALSE(naPozici("", "a", 1));
    // The zero byte counts as a character; 5 + 1 + 9 bytes make the length 15.
    EXPECT_TRUE(naPozici(std::string("seber\0bramborak", 15), "bramborak", 7));
}

TEST(Zacina, IsAPlainPrefix) {
    EXPECT_TRUE(zacina("zkoumej", "zkoumej"));
    EXPECT_TRUE(zacina("mluvit", "mluv"));
    EXPECT_FALSE(zacina(" mluv", "mluv"));
    EXPECT_FALSE(zacina("mlu", "mluv"));
    EXPECT_FALSE(zacina("Mluv", "mluv"));
}

}  // namespace
}  // namespace kravalon
