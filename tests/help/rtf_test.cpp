// The help file's reader: rich text to paragraphs of runs, the plain-text fallback, and
// malformed input that must still give what can be read.
#include <gtest/gtest.h>

#include <optional>

#include <climits>
#include <fstream>
#include <random>

#include "base/text.h"
#include "help/rtf.h"

namespace kravalon::rtf {
namespace {

using Radky = std::vector<std::string>;

struct Pripad {
    const char* nazev;
    // A std::string rather than a pointer, since one case holds a zero byte: its 13 bytes are
    // counted out, because a C string would end after the a. The expected lines are UTF-8.
    std::string vstup;
    Radky radky;
};

void PrintTo(const Pripad& p, std::ostream* os) { *os << p.nazev; }

// A run's format: any of 'b', 'i' and 'u' for bold, italic and underline.
Format F(std::string_view znaky, int velikost = 0, std::optional<Barva> barva = std::nullopt) {
    // Size 0 and no colour stand for text that sets neither, so a run that is just bold is F("b").
    Format f;
    f.tucne = znaky.find('b') != std::string_view::npos;
    f.kurziva = znaky.find('i') != std::string_view::npos;
    f.podtrzeno = znaky.find('u') != std::string_view::npos;
    f.velikost = velikost;
    f.barva = barva;
    return f;
}

class Text : public ::testing::TestWithParam<Pripad> {};

TEST_P(Text, ReadsTheseLines) {
    const Pripad& p = GetParam();
    EXPECT_EQ(radky(cti(p.vstup)), p.radky) << p.nazev;
}

// Leaves its outermost group open, so a case adds its text and the closing brace. The blank after
// the last \pard ends that control word and is not text.
const std::string hlavicka =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}{\\f1 Times;}}"
    "{\\colortbl;\\red255\\green0\\blue0;}"
    "{\\stylesheet{\\s0 Normal;}}{\\info{\\title N\\'e1zev}{\\author Nikdo}}"
    "{\\*\\generator Ru\\'e8n\\'ec;}\\viewkind4\\pard ";

INSTANTIATE_TEST_SUITE_P(Rtf, Text, ::testing::Values(
    Pripad{"paragraphs", "{\\rtf1 Ahoj\\par sv\\'ecte\\par}", {"Ahoj", "světe"}},
    Pripad{"header groups are not text", hlavicka + "Text\\par}", {"Text"}},
    Pripad{"code page 1250 escapes",
           "{\\rtf1\\ansi\\ansicpg1250 P\\'f8\\'edli\\'9a \\'9elu\\'9dou\\'e8k\\'fd k\\'f9\\'f2 \\'da\\'c8\\'8a\\'8e}",
           {"Příliš žluťoučký kůň ÚČŠŽ"}},
    Pripad{"raw 8-bit bytes are code page 1250 too", "{\\rtf1 \xE8\x9A\xF8}", {"čšř"}},
    Pripad{"escaped braces and backslash", "{\\rtf1 a\\{b\\}c\\\\d}", {"a{b}c\\d"}},
    Pripad{"control word eats one blank only", "{\\rtf1 \\b  x\\b0\\par}", {" x"}},
    Pripad{"source line ends are not text", "{\\rtf1 ab\r\ncd\ne}", {"abcde"}},
    Pripad{"backslash before a line end is a paragraph", "{\\rtf1 ab\\\ncd}", {"ab", "cd"}},
    Pripad{"line and tab", "{\\rtf1 a\\line b\\tab c}", {"a", "b\tc"}},
    Pripad{"empty paragraphs stay", "{\\rtf1 a\\par\\par b\\par}", {"a", "", "b"}},
    Pripad{"text after the last paragraph mark", "{\\rtf1 a\\par b}", {"a", "b"}},
    Pripad{"empty document", "{\\rtf1 }", {}},
    Pripad{"unknown ignorable destination", "{\\rtf1 a{\\*\\neznamy b{c}d}e}", {"ae"}},
    Pripad{"unknown control words without text", "{\\rtf1 a\\neznamy123 b\\x-5 c}", {"abc"}},
    Pripad{"field shows its result", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt odkaz}}}", {"odkaz"}},
    Pripad{"named symbols", "{\\rtf1 \\endash\\emdash\\bullet\\~\\lquote\\rquote\\ldblquote\\rdblquote}",
           {"–—•\u00A0‘’“”"}},
    Pripad{"unicode with its fallback", "{\\rtf1 \\u268?asi \\u345\\'f8x}", {"Časi řx"}},
    Pripad{"negative unicode values", "{\\rtf1 \\u-3?}", {"\uFFFD"}},
    Pripad{"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?!}", {"😀!"}},
    Pripad{"lone surrogates", "{\\rtf1 \\u-10179?x\\u-8704?}", {"\uFFFDx\uFFFD"}},
    Pripad{"wider fallback", "{\\rtf1\\uc2 \\u268 XYa}", {"Ča"}},
    Pripad{"no fallback", "{\\rtf1\\uc0 \\u268 a}", {"Ča"}},
    Pripad{"fallback width is kept per group", "{\\rtf1 {\\uc0 \\u268}\\u268?x}", {"ČČx"}},
    Pripad{"fallback ends at a brace", "{\\rtf1\\uc3 {\\u268 a}bc}", {"Čbc"}},
    Pripad{"binary data is skipped", "{\\rtf1 a\\bin4 }}{\\b}b}", {"ab"}},
    // What could be read is shown.
    Pripad{"missing closing braces", "{\\rtf1 abc{\\b def", {"abcdef"}},
    Pripad{"extra closing brace ends the document", "{\\rtf1 abc}def}", {"abc"}},
    Pripad{"escape cut short", "{\\rtf1 ab\\'4", {"ab"}},
    Pripad{"escape with one digit", "{\\rtf1 ab\\'4}", {"ab"}},
    Pripad{"escape with no digit", "{\\rtf1 ab\\'zz}", {"abzz"}},
    Pripad{"backslash at the very end", "{\\rtf1 ab\\", {"ab"}},
    Pripad{"huge unicode value", "{\\rtf1 \\u99999999999999999999?x}", {"\uFFFDx"}},
    Pripad{"huge binary length", "{\\rtf1 a\\bin999999999999 bcd}", {"a"}},
    Pripad{"overlong control word", "{\\rtf1 a\\" + std::string(5000, 'b') + " c}", {"ac"}},
    Pripad{"colour table cut short", "{\\rtf1{\\colortbl;\\red255", {}},
    Pripad{"control characters are dropped", std::string("{\\rtf1 a\0b\x01" "c}", 13), {"abc"}},
    // Not rich text: plain Windows-1250 lines.
    Pripad{"plain text", "Ahoj\r\nP\xF8\xEDli\x9A\r\n\r\nkonec\r\n", {"Ahoj", "Příliš", "", "konec"}},
    Pripad{"plain text with lone line feeds", "a\nb", {"a", "b"}},
    Pripad{"rich text must begin the file", " {\\rtf1 \\b x}", {" {\\rtf1 \\b x}"}},
    Pripad{"an RTF-like start that is not RTF", "{\\rt x}", {"{\\rt x}"}},
    Pripad{"empty file", "", {}}));

TEST(Rtf, FormattingOfRuns) {
    const Dokument d = cti(
        "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
        "{\\b\\fs28\\cf1 Nadpis}\\par "
        "a\\i k\\i0  {\\ul p}{\\ul q\\ulnone r}\\cf2 m\\cf0 n\\cf9 o\\par"
        "\\b\\i\\ul\\fs40\\cf1 x\\plain y}");
    ASSERT_EQ(d.odstavce.size(), 3u);
    const Barva cervena{255, 0, 0}, modra{0, 0, 128};

    const auto& p1 = d.odstavce[0].useky;
    ASSERT_EQ(p1.size(), 1u);
    // \fs28 is kept as the number written, in RTF's half-points, and \cf1 is the first colour
    // after the empty entry that begins the table.
    EXPECT_EQ(p1[0], (Usek{"Nadpis", F("b", 28, cervena)}));

    const auto& p2 = d.odstavce[1].useky;
    // Two blanks follow \i0: the first ends the control word, the second is text and makes a plain
    // run of its own. p and q come from two groups but have the same format, so they are joined
    // into one run, as are n and o.
    const std::vector<Usek> cekane2 = {
        {"a", {}},
        {"k", F("i")},
        {" ", {}},
        {"pq", F("u")},
        {"r", {}},
        {"m", F("", 0, modra)},
        {"no", {}},  // index 0 is the automatic colour, index 9 is not in the table
    };
    EXPECT_EQ(p2, cekane2);

    const auto& p3 = d.odstavce[2].useky;
    const std::vector<Usek> cekane3 = {
        {"x", F("biu", 40, cervena)},
        {"y", {}},
    };
    EXPECT_EQ(p3, cekane3);
}

TEST(Rtf, GroupsRestoreFormatting) {
    // Each closing brace brings back the format that was in force at its opening one: after c the
    // text is bold again but not italic, and after d it is plain.
    const Dokument d = cti("{\\rtf1 a{\\b b{\\i c}d}e}");
    const std::vector<Usek> cekane = {
        {"a", {}}, {"b", F("b")}, {"c", F("bi")}, {"d", F("b")}, {"e", {}},
    };
    ASSERT_EQ(d.odstavce.size(), 1u);
    EXPECT_EQ(d.odstavce[0].useky, cekane);
}

TEST(Rtf, FontSizeIsBounded) {
    const auto velikost = [](const std::string& fs) {
        const Dokument d = cti("{\\rtf1 " + fs + " x}");
        return d.odstavce.at(0).useky.at(0).format.velikost;
    };
    EXPECT_EQ(velikost("\\fs16"), 16);
    // Without a number the size is 24; a zero or negative size goes up to the smallest, and a
    // number too long for an integer comes down to the largest rather than wrapping round.
    EXPECT_EQ(velikost("\\fs"), 24);
    EXPECT_EQ(velikost("\\fs0"), minVelikost);
    EXPECT_EQ(velikost("\\fs-40"), minVelikost);
    EXPECT_EQ(velikost("\\fs99999999999999999999"), maxVelikost);
}

TEST(Rtf, ParagraphAlignment) {
    // An alignment lasts over paragraph marks until another alignment word or \pard changes it. e
    // is centred inside its group, but the group is closed before the mark, so the \qj set for d
    // holds again.
    const Dokument d = cti("{\\rtf1\\qc a\\par\\qr b\\par\\pard c\\par\\qj d\\par{\\qc e}\\par}");
    ASSERT_EQ(d.odstavce.size(), 5u);
    EXPECT_EQ(d.odstavce[0].zarovnani, Zarovnani::naStred);
    EXPECT_EQ(d.odstavce[1].zarovnani, Zarovnani::vpravo);
    EXPECT_EQ(d.odstavce[2].zarovnani, Zarovnani::vlevo);
    EXPECT_EQ(d.odstavce[3].zarovnani, Zarovnani::doBloku);
    // The properties in force at the paragraph mark decide: the group closed before it.
    EXPECT_EQ(d.odstavce[4].zarovnani, Zarovnani::doBloku);
}

TEST(Rtf, ParagraphIndents) {
    const Dokument d = cti(
        "{\\rtf1\\li720\\fi-360 a\\par b\\par\\pard c\\par\\fi200 d\\par"
        "{\\li100 e}\\par\\li99999999999 f\\par\\li-99999999999\\fi-2147483648 g\\par\\li\\fi h}");
    struct Cekano {
        std::string text;
        std::int32_t odsazeni, prvniRadek;
    };
    // b keeps the indents of a, since a paragraph mark does not reset them, and \pard sets both to
    // 0 for c. f changes the left indent alone and keeps the first-line indent of 200 set for d.
    const Cekano cekano[] = {
        {"a", 720, -360}, {"b", 720, -360}, {"c", 0, 0}, {"d", 0, 200},
        // The properties in force at the paragraph mark decide: the group closed before it.
        {"e", 0, 200},
        // Parameters are 32-bit: longer numbers stop at the ends of that range.
        {"f", INT32_MAX, 200}, {"g", INT32_MIN, INT32_MIN},
        // Without a number, an indent is 0; the last paragraph needs no mark.
        {"h", 0, 0},
    };
    ASSERT_EQ(d.odstavce.size(), std::size(cekano));
    for (std::size_t k = 0; k < std::size(cekano); ++k) {
        EXPECT_EQ(d.odstavce[k].text(), cekano[k].text);
        EXPECT_EQ(d.odstavce[k].odsazeni, cekano[k].odsazeni) << cekano[k].text;
        EXPECT_EQ(d.odstavce[k].prvniRadek, cekano[k].prvniRadek) << cekano[k].text;
    }
    for (const Odstavec& o : cti("Prosty\r\ntext").odstavce) EXPECT_EQ(std::pair(o.odsazeni, o.prvniRadek), std::pair(0, 0));
}

TEST(Rtf, DeepNestingIsReadWithoutLosingBalance) {
    // Deep enough that a reader calling itself for every brace could run out of stack. Bold is set
    // in the innermost group. If fewer opening than closing braces were counted, the document
    // would end before y, so y must come out, and plain.
    const int n = 200000;
    const std::string vstup = "{\\rtf1 a" + std::string(n, '{') + "\\b x" + std::string(n, '}') + "y}";
    const Dokument d = cti(vstup);
    ASSERT_EQ(d.odstavce.size(), 1u);
    const std::vector<Usek> cekane = {{"a", {}}, {"x", F("b")}, {"y", {}}};
    EXPECT_EQ(d.odstavce[0].useky, cekane);
}

TEST(Rtf, PlainTextHasNoFormatting) {
    const Dokument d = cti("Nadpis\r\ntext");
    ASSERT_EQ(d.odstavce.size(), 2u);
    for (const Odstavec& o : d.odstavce) {
        ASSERT_EQ(o.useky.size(), 1u);
        EXPECT_EQ(o.useky[0].format, Format{});
        EXPECT_EQ(o.zarovnani, Zarovnani::vlevo);
    }
}

// Every cut and many random damages of the real help file must read to an end, and what
// comes out is valid UTF-8.
TEST(Rtf, DamagedHelpFileStillReads) {
    std::ifstream f("data/napoveda.hlp", std::ios::binary);
    ASSERT_TRUE(f) << "run from the source root";
    const std::string cely{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // Otherwise the whole test would run on the plain-text fallback and say nothing about the RTF
    // reader.
    ASSERT_TRUE(jeRtf(cely));
    const auto platne = [](const Dokument& d) {
        for (const std::string& r : radky(d))
            if (opravUtf8(r) != r) return false;
        return true;
    };
    // The cuts lie seven bytes apart and so fall at different places inside control words, escapes
    // and groups; at 0 the reader gets an empty file.
    for (std::size_t n = 0; n <= cely.size(); n += 7) ASSERT_TRUE(platne(cti(cely.substr(0, n)))) << n;

    // The seed is fixed, and mt19937 with a plain remainder gives the same numbers with every
    // standard library, so a failing attempt can be repeated from its number.
    std::mt19937 nahoda(1250);
    const std::string znaky = "{}\\'*0123456789abuc-;\xE8\x9A \r\n";
    for (int pokus = 0; pokus < 300; ++pokus) {
        std::string s = cely;
        for (int k = 0; k < 20; ++k) {
            const std::size_t kde = nahoda() % s.size();
            const char c = znaky[nahoda() % znaky.size()];
            switch (nahoda() % 3) {
                case 0: s[kde] = c; break;
                case 1: s.insert(s.begin() + kde, c); break;
                default: s.erase(kde, 1); break;
            }
        }
        // Puts the five characters of the signature back; without them the damaged text would be
        // read as plain text and the RTF reader would not be tried.
        s.replace(0, 5, "{\\rtf");
        ASSERT_TRUE(platne(cti(s))) << pokus;
    }
}

TEST(Rtf, HelpFileIsRichTextInCodePage1250) {
    std::ifstream f("data/napoveda.hlp", std::ios::binary);
    const std::string obsah{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(obsah.starts_with("{\\rtf1\\ansi\\ansicpg1250"));
    // The unsigned type matters: where char is signed, a byte such as 0xE8 would be negative and
    // pass as less than 0x80.
    for (const unsigned char c : obsah) ASSERT_LT(c, 0x80) << "Czech letters are written as \\'hh";

    const Dokument d = cti(obsah);
    bool tucne = false, barevne = false;
    for (const Odstavec& o : d.odstavce)
        for (const Usek& u : o.useky) {
            tucne |= u.format.tucne;
            barevne |= u.format.barva.has_value();
        }
    EXPECT_TRUE(tucne);
    EXPECT_TRUE(barevne);

    std::string text;
    for (const std::string& r : radky(d)) text += r + "\n";
    EXPECT_NE(text.find("Nápověda"), std::string::npos);
    // Every command the player can type and every menu key is explained.
    for (const char* slovo : {"sever", "jih", "vychod", "zapad", "nahoru", "dolu", "seber", "vezmi", "zkoumej",
                              "otevri", "pouzij", "mluv", "daruj", "sestroj bombu", "nainstaluj bombu", "konec",
                              "F1", "F2", "F3", "F4", "F5", "F6", "F8", "F10"})
        EXPECT_NE(text.find(slovo), std::string::npos) << slovo;
    // So does how the installed game is started, the terminal's keys and its line mode's
    // menu lines.
    for (const char* slovo : {"kravalon-start", "--text", "--plain", "F9", ":nova", ":nacist", ":ulozit", ":konec",
                              ":napoveda", ":about", ":pribeh", ":prikazy"})
        EXPECT_NE(text.find(slovo), std::string::npos) << slovo;
    EXPECT_NE(text.find("před sestrojením bomby"), std::string::npos) << "the warning that a save loses the bomb";
}

// The help's document is what the window, the full screen, the line mode and the page all draw:
// none of its runs and none of its lines holds a control character (a tab, say, which one
// front end would draw as a gap, another as a question mark and a third as it is).
TEST(Rtf, HelpFileReadsWithoutAControlCharacter) {
    std::ifstream f("data/napoveda.hlp", std::ios::binary);
    const std::string obsah{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    const Dokument d = cti(obsah);
    // Guards the loops below, which would find nothing wrong in an empty document.
    ASSERT_GT(d.odstavce.size(), 50u);
    // Gives the first control character, or nothing. It has to decode, because U+0080 to U+009F
    // take two bytes in UTF-8, and the value of their second byte also occurs inside ordinary
    // letters.
    const auto ridici = [](std::string_view utf8) -> std::optional<char32_t> {
        for (std::size_t i = 0; i < utf8.size();) {
            const auto b = static_cast<unsigned char>(utf8[i]);
            const std::size_t delka = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            // The first byte tells the length, and the mask keeps its payload bits: 0x1F, 0x0F or
            // 0x07 for two, three or four bytes. For the bullet, E2 80 A2, the length is 3, E2
            // gives 2, and the two six-bit steps lead to 0x80 and then 0x2022.
            char32_t c = delka == 1 ? b : b & (0x7F >> delka);
            for (std::size_t k = 1; k < delka && i + k < utf8.size(); ++k)
                c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
            if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return c;
            i += delka;
        }
        return std::nullopt;
    };
    // The message is built just when the expectation fails, so ridici has a value there to be
    // dereferenced.
    for (const Odstavec& o : d.odstavce)
        for (const Usek& u : o.useky)
            EXPECT_FALSE(ridici(u.text).has_value()) << "U+" << std::hex << static_cast<std::uint32_t>(*ridici(u.text))
                                                     << " in the run: " << u.text;
    for (const std::string& r : radky(d)) EXPECT_FALSE(ridici(r).has_value()) << r;
    // The movement table reads as rows.
    std::string text;
    for (const std::string& r : radky(d)) text += r + "\n";
    EXPECT_NE(text.find("• sever nebo s, jih nebo j\n"), std::string::npos) << text;
}

// A bullet's paragraph keeps its wrapped lines indented: it sets a left and a first-line indent.
TEST(Rtf, HelpBulletsAreIndentedParagraphs) {
    std::ifstream f("data/napoveda.hlp", std::ios::binary);
    const std::string obsah{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    int odrazek = 0;
    // The escape \'95 is the bullet in code page 1250. The search runs over the raw file and goes
    // on one byte after each hit.
    for (std::size_t i = obsah.find("\\'95"); i != std::string::npos; i = obsah.find("\\'95", i + 1)) {
        ++odrazek;
        // \pard resets the paragraph's settings, so what stands between the last one and the
        // bullet is what applies to it.
        const std::size_t pard = obsah.rfind("\\pard", i);
        ASSERT_NE(pard, std::string::npos);
        const std::string_view nastaveni = std::string_view(obsah).substr(pard, i - pard);
        const std::size_t li = nastaveni.find("\\li");
        // The minus sign is part of the search: a negative first-line indent lets the bullet stand
        // to the left of the wrapped lines.
        const std::size_t fi = nastaveni.find("\\fi-");
        EXPECT_TRUE(li != std::string_view::npos && fi != std::string_view::npos) << "bullet " << odrazek;
    }
    EXPECT_GT(odrazek, 0);
}

}  // namespace
}  // namespace kravalon::rtf
