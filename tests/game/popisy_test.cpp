// The shipped description files: what a player reads leads to the words the game knows, and
// the files stay in the code page and line ends the game reads them in.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fake_host.h"
#include "klice.h"
#include "game/mapa.h"

namespace kravalon::test {
namespace {

// The words "zkoumej" knows in each room.
const std::map<std::string_view, std::vector<std::string_view>> slovaMistnosti(klice.begin(), klice.end());

// Where Czech changes the stem itself, the description may show the changed one:
// stůl/stolem, žák/žáci.
struct Vyjimka {
    std::string_view mistnost, slovo, kmen;
};
const Vyjimka vyjimky[] = {
    {"vrat", "stul", "stol"},
    {"mit", "zaky", "zac"},
};

// The lower-case letter without its diacritics, or 0 for a character that is not a letter.
char bezDiakritiky(char32_t c) {
    static const std::map<char32_t, char> tabulka = {
        {U'á', 'a'}, {U'ä', 'a'}, {U'č', 'c'}, {U'ď', 'd'}, {U'é', 'e'}, {U'ě', 'e'}, {U'í', 'i'},
        {U'ĺ', 'l'}, {U'ľ', 'l'}, {U'ň', 'n'}, {U'ó', 'o'}, {U'ô', 'o'}, {U'ŕ', 'r'}, {U'ř', 'r'},
        {U'š', 's'}, {U'ť', 't'}, {U'ú', 'u'}, {U'ů', 'u'}, {U'ý', 'y'}, {U'ž', 'z'},
        {U'Á', 'a'}, {U'Ä', 'a'}, {U'Č', 'c'}, {U'Ď', 'd'}, {U'É', 'e'}, {U'Ě', 'e'}, {U'Í', 'i'},
        {U'Ĺ', 'l'}, {U'Ľ', 'l'}, {U'Ň', 'n'}, {U'Ó', 'o'}, {U'Ô', 'o'}, {U'Ŕ', 'r'}, {U'Ř', 'r'},
        {U'Š', 's'}, {U'Ť', 't'}, {U'Ú', 'u'}, {U'Ů', 'u'}, {U'Ý', 'y'}, {U'Ž', 'z'},
    };
    if (c >= U'a' && c <= U'z') return static_cast<char>(c);
    if (c >= U'A' && c <= U'Z') return static_cast<char>(c - U'A' + U'a');
    const auto it = tabulka.find(c);
    return it == tabulka.end() ? 0 : it->second;
}

// UTF-8 text as the player would type it: lower case, no diacritics, every other character
// a blank.
std::string jakoPrikaz(std::string_view utf8) {
    std::string vysledek;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t delka = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = delka == 1 ? b : b & (0x7F >> delka);
        for (std::size_t k = 1; k < delka && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        const char p = bezDiakritiky(c);
        vysledek += p ? p : ' ';
        i += delka;
    }
    return vysledek;
}

// The word without its case ending, so that "nastenku" is found in "nástěnka".
std::string kmen(std::string_view slovo) {
    for (std::string_view konec : {"eho", "ho", "ou", "a", "e", "i", "o", "u", "y"}) {
        if (slovo.size() >= konec.size() + 3 && slovo.ends_with(konec))
            return std::string(slovo.substr(0, slovo.size() - konec.size()));
    }
    return std::string(slovo);
}

// A room's description pane, as the player sees it, with the file chosen by `jiny`.
std::string popis(const Mistnost& m, bool jiny) {
    Spustena s;
    if (!m.jiny.empty()) s.hra.stav[m.podle] = jiny ? m.hodnota : m.hodnota + 1;
    EXPECT_TRUE(s.hra.mistnost(m.kod)) << m.kod;
    EXPECT_TRUE(s.host.chyby.empty()) << m.kod;
    std::string text;
    for (const std::string& r : s.hra.okno.Memo1.radky) text += r + "\n";
    return text;
}

// Every description of every room, the alternate files included.
std::vector<std::pair<const Mistnost*, std::string>> vsechnyPopisy() {
    std::vector<std::pair<const Mistnost*, std::string>> popisy;
    for (const Mistnost& m : mistnosti) {
        popisy.emplace_back(&m, popis(m, false));
        if (!m.jiny.empty()) popisy.emplace_back(&m, popis(m, true));
    }
    return popisy;
}

TEST(Popisy, EveryRoomWithWordsToExamineIsListed) {
    std::set<std::string_view> kody;
    for (const Mistnost& m : mistnosti) kody.insert(m.kod);
    for (const auto& [kod, slova] : slovaMistnosti) EXPECT_TRUE(kody.count(kod)) << kod;
    EXPECT_EQ(slovaMistnosti.size(), 46u);
    EXPECT_FALSE(slovaMistnosti.count("ch20"));
}

// A reader finds each room by a name of its own.
TEST(Popisy, EveryRoomHasANameOfItsOwn) {
    std::set<std::string_view> nazvy;
    for (const Mistnost& m : mistnosti) {
        EXPECT_FALSE(m.nazev.empty()) << m.kod;
        EXPECT_TRUE(nazvy.insert(m.nazev).second) << m.kod << ": " << m.nazev;
    }
}

TEST(Popisy, TheStemDropsOnlyTheCaseEnding) {
    EXPECT_EQ(kmen("nastenku"), "nastenk");
    EXPECT_EQ(kmen("vratneho"), "vratn");
    EXPECT_EQ(kmen("zorkyho"), "zorky");
    EXPECT_EQ(kmen("loratovou"), "loratov");
    EXPECT_EQ(kmen("deti"), "det");
    EXPECT_EQ(kmen("stul"), "stul");
    EXPECT_EQ(kmen("okna"), "okn");
    EXPECT_EQ(jakoPrikaz("Nástěnka, ŽEBŘÍK „Mede!“"), "nastenka  zebrik  mede  ");
}

// Whatever the state of the room, its description shows each word the player can examine
// there, by its stem and without diacritics.
TEST(Popisy, EveryExaminableWordIsInItsRoomsDescription) {
    for (const auto& [m, text] : vsechnyPopisy()) {
        SCOPED_TRACE(std::string(m->kod) + " (" + std::string(m->nazev) + ")");
        ASSERT_FALSE(text.empty());
        const std::string prikaz = jakoPrikaz(text);
        const auto it = slovaMistnosti.find(m->kod);
        if (it == slovaMistnosti.end()) continue;
        for (std::string_view slovo : it->second) {
            std::string hledany = kmen(slovo);
            for (const Vyjimka& v : vyjimky) {
                if (v.mistnost == m->kod && v.slovo == slovo && prikaz.find(hledany) == std::string::npos)
                    hledany = v.kmen;
            }
            EXPECT_NE(prikaz.find(hledany), std::string::npos) << slovo << " (" << hledany << ") in:\n" << text;
        }
    }
}

// A person the school knows by a nickname is named in the description by the word the game
// knows, the nickname beside it.
TEST(Popisy, NicknamesComeWithTheWordsTheGameKnows) {
    const std::pair<std::string_view, std::string_view> jmena[] = {
        {"k2", "ctibora"}, {"k2", "bedrneho"}, {"ate", "mede"},
    };
    for (const auto& [kod, slovo] : jmena) {
        const Mistnost* m = najdiMistnost(kod);
        ASSERT_NE(m, nullptr);
        EXPECT_NE(jakoPrikaz(popis(*m, false)).find(slovo), std::string::npos) << kod << " " << slovo;
    }
}

// Windows-1250 with CR LF, as the game reads them: a file saved as UTF-8 or with bare line
// ends, or a byte the code page leaves unassigned, fails here.
TEST(Popisy, FilesAreWindows1250WithCrLf) {
    std::set<std::string> soubory;
    for (const Mistnost& m : mistnosti) {
        soubory.insert(std::string(m.soubor));
        if (!m.jiny.empty()) soubory.insert(std::string(m.jiny));
    }
    ASSERT_EQ(soubory.size(), 49u);
    for (const std::string& s : soubory) {
        SCOPED_TRACE(s);
        std::ifstream f(zdroj() + "/data/" + s + ".dat", std::ios::binary);
        ASSERT_TRUE(f) << "cannot open";
        const std::string b{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        ASSERT_GE(b.size(), 2u);
        EXPECT_EQ(b.substr(b.size() - 2), "\r\n");
        bool nonAscii = false;
        bool utf8 = true;  // whether every byte above 0x7F belongs to a well-formed UTF-8 sequence
        for (std::size_t i = 0; i < b.size(); ++i) {
            const auto c = static_cast<unsigned char>(b[i]);
            if (c == '\r') {
                EXPECT_TRUE(i + 1 < b.size() && b[i + 1] == '\n') << "lone CR at " << i;
            }
            if (c == '\n') {
                EXPECT_TRUE(i > 0 && b[i - 1] == '\r') << "lone LF at " << i;
            }
            EXPECT_TRUE(c >= 0x20 || c == '\r' || c == '\n') << "control byte " << int(c) << " at " << i;
            for (unsigned char nic : {0x81, 0x83, 0x88, 0x90, 0x98})
                EXPECT_NE(c, nic) << "byte unassigned in Windows-1250 at " << i;
            if (c < 0x80) continue;
            nonAscii = true;
            const std::size_t delka = c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xF0 && c < 0xF5 ? 4 : 0;
            bool sekvence = delka > 0 && i + delka <= b.size();
            for (std::size_t k = 1; sekvence && k < delka; ++k)
                sekvence = (static_cast<unsigned char>(b[i + k]) & 0xC0) == 0x80;
            if (!sekvence) utf8 = false;
            else i += delka - 1;
        }
        EXPECT_TRUE(nonAscii) << "a Czech description without a single Czech letter";
        EXPECT_FALSE(utf8) << "saved as UTF-8";
    }
}

}  // namespace
}  // namespace kravalon::test
