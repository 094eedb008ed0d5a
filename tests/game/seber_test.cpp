// Taking: each of the nine objects that lie in a room, only there and only while it lies.
#include <gtest/gtest.h>

#include <algorithm>

#include "hadanky.h"

namespace kravalon::test {
namespace {

// One row drives three tests: where the object lies, the word typed after the verb, and the exact
// texts expected. The lying and carried labels are kept apart because they can differ: the
// soldering iron lies as "Pájku" and is carried as "Pájka".
struct Vec {
    std::string_view mistnost, slovo;
    Predmet predmet;
    std::string_view zprava, lezi, nese;  // the log line, the labels lying and carried
};
// The log texts are compared letter for letter, so a wording change in the game has to be repeated
// here, odd spellings included. Rooms salmo and pr1 appear more than once because several objects
// lie there.
const Vec veci[] = {
    {"salmo", "bramborak", bramborak, ">> Vzal jsi bramborák", "Bramborák", "Bramborák"},
    {"salmo", "limonadu", limonada, ">> Vzal jsi limonádu", "Limonáda ZON", "Limonáda ZON"},
    {"pr1", "dratek", dratek,
     ">> Ve chvilce, kdy se Pika otočil jsi mu ze stolu sebral volně položený kousek drátku",
     "Drátek", "Drátek"},
    {"pr1", "sroubovak", sroubovak,
     ">> Nenápadně jsi přistoupil k jednomu ze studentů, který rozebíral jeden z počítačů a "
     "šroubovák sis strčil do kapsy",
     "Šroubovák", "Šroubovák"},
    {"pr1", "pajku", pajka,
     ">> Nenápadně sis do kapsy zasunul volně se povalující pájku u jedno z pracovních stolů",
     "Pájku", "Pájka"},
    {"wc1", "cistic", cistic, ">> Vzal jsi čistič na WC", "Čistič na WC", "Čistič na WC"},
    {"vrat", "placatici", placatice, ">> Vzal placatici se slivovicí", "Placatice", "Placatice"},
    {"um", "zrcadlo", zrcadlo,
     ">> Opatrně jsi sundal zrcadlo ze zdi, to by se Ti mohlo hodit k výrobě bomby", "Zrcadlo",
     "Zrcadlo"},
    {"jidelna", "pribor", pribor, ">> Nenápadně sis strčil příbor do kapsy", "Příbor", "Příbor"},
};

// Compares whole lines, so a label that is merely part of a longer line doesn't count.
bool obsahuje(const Radky& r, std::string_view s) { return std::find(r.begin(), r.end(), s) != r.end(); }

// Each pair of object and verb gets a new game, because a successful take changes the state the
// next attempt would start from.
TEST(Seber, EachObjectIsTakenOnceInItsRoomByEitherVerb) {
    for (const Vec& x : veci) {
        for (std::string_view sloveso : {"seber ", "vezmi "}) {
            SCOPED_TRACE(std::string(sloveso) + std::string(x.slovo));
            Hadanka g;
            g.v(x.mistnost);
            const std::string radek = std::string(sloveso) + std::string(x.slovo);
            EXPECT_EQ(g.pis(radek), Radky{std::string(x.zprava)});
            EXPECT_EQ(g[x.predmet], uSebe);
            EXPECT_FALSE(obsahuje(g.hra.okno.Memo2.radky, x.lezi));
            EXPECT_TRUE(obsahuje(g.hra.okno.Memo3.radky, x.nese));
            // Nothing else moved.
            for (std::size_t p = 0; p < pocetPredmetu; ++p) {
                // A new game leaves the other objects at naMiste, so one that changed along with
                // the taken one is reported by its index.
                if (p != x.predmet) {
                    EXPECT_EQ(g.hra.stav.predmety[p], naMiste) << p;
                }
            }

            // The object is now uSebe, so the same line finds nothing to take: it logs nothing and
            // leaves the state alone.
            EXPECT_TRUE(g.pis(radek).empty());
            EXPECT_EQ(g[x.predmet], uSebe);
        }
    }
}

// Covers the three states other than naMiste. The player stands in the right room and types the
// right word, so the state alone is what makes the command fail.
TEST(Seber, AnObjectNotLyingThereIsIgnored) {
    for (const Vec& x : veci) {
        for (std::int32_t stav : {mimoHru, uSebe, pryc}) {
            SCOPED_TRACE(std::string(x.slovo) + " " + std::to_string(stav));
            Hadanka g;
            g.v(x.mistnost, {{x.predmet, stav}});
            EXPECT_TRUE(g.pis("seber " + std::string(x.slovo)).empty());
            EXPECT_EQ(g[x.predmet], stav);
        }
    }
}

// One game per object is enough for the whole round of rooms: a refused take leaves the object at
// naMiste, so the next room starts from the same state.
TEST(Seber, AnObjectIsTakenOnlyInItsOwnRoom) {
    for (const Vec& x : veci) {
        Hadanka g;
        for (std::string_view kod : vsechnyMistnosti()) {
            if (kod == x.mistnost) continue;
            SCOPED_TRACE(std::string(x.slovo) + " in " + std::string(kod));
            g.v(kod);
            EXPECT_TRUE(g.pis("seber " + std::string(x.slovo)).empty());
            EXPECT_EQ(g[x.predmet], naMiste);
        }
    }
}

// The word must begin at character 7, counted in characters; anything may follow it.
TEST(Seber, TheWordIsFoundByItsPosition) {
    struct Pripad {
        std::string_view radek;
        bool vezme;
    };
    // The verb fills characters 1 to 5 and any one character may stand at 6. In "seber  bramborak"
    // the second blank pushes the word to 8, and in "seberbramborak" character 7 is already the
    // "r", so both fail.
    const Pripad pripady[] = {
        {"seber bramborak", true},
        {"seber-bramborak", true},
        {"seberábramborak", true},        // a two-byte separator is still one character
        {"seber bramboraky a dost", true},
        {"vezmi bramborak", true},
        {"seber  bramborak", false},
        {"seber ábramborak", false},
        {"seber Bramborak", false},
        {"Seber bramborak", false},
        {" seber bramborak", false},
        {"seber", false},
        {"seber bram", false},
        {"seberbramborak", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.radek));
        Hadanka g;
        g.v("salmo");
        const Radky log = g.pis(p.radek);
        EXPECT_EQ(g[bramborak], p.vezme ? uSebe : naMiste);
        EXPECT_EQ(log, p.vezme ? Radky{">> Vzal jsi bramborák"} : Radky{});
    }
}

TEST(Seber, ThePancakesWordDoesNothingInAnotherRoomWhileItStillLies) {
    Hadanka g;
    g.v("pr1");
    EXPECT_TRUE(g.pis("seber bramborak").empty());
    EXPECT_EQ(g[bramborak], naMiste);
    // The inner parentheses keep the commas of the list from being read as separators of the
    // macro's arguments.
    EXPECT_EQ(g.hra.okno.Memo2.radky, (Radky{"Drátek", "Šroubovák", "Pájku"}));
}

TEST(Seber, BothObjectsOfTheSnackBarOneAfterTheOther) {
    Hadanka g;
    g.v("salmo");
    EXPECT_EQ(g.hra.okno.Memo2.radky, (Radky{"Bramborák", "Limonáda ZON"}));
    g.pis("seber bramborak");
    EXPECT_EQ(g.hra.okno.Memo2.radky, Radky{"Limonáda ZON"});
    EXPECT_EQ(g.hra.okno.Memo3.radky, Radky{"Bramborák"});
    EXPECT_EQ(g.pis("seber limonadu"), Radky{">> Vzal jsi limonádu"});
    EXPECT_EQ(g.hra.okno.Memo2.radky, Radky{"Nevidíš nic"});
    // The pancake was taken first yet stands last: the pane follows the game's fixed order, not
    // the order of taking.
    EXPECT_EQ(g.hra.okno.Memo3.radky, (Radky{"Limonáda ZON", "Bramborák"}));
}

TEST(Seber, TheSolderingIronLiesAsPajkuAndIsCarriedAsPajka) {
    Hadanka g;
    // The wire and the screwdriver are put away first, so the soldering iron's label is the one
    // line in the pane and its two forms can be compared exactly.
    g.v("pr1", {{dratek, pryc}, {sroubovak, pryc}});
    EXPECT_EQ(g.hra.okno.Memo2.radky, Radky{"Pájku"});
    g.pis("seber pajku");
    EXPECT_EQ(g.hra.okno.Memo2.radky, Radky{"Nevidíš nic"});
    EXPECT_EQ(g.hra.okno.Memo3.radky, Radky{"Pájka"});
}

// Taking one of three objects in the workshop takes only that one, whatever the row order.
TEST(Seber, OneCommandTakesOneObject) {
    Hadanka g;
    g.v("pr1");
    g.pis("seber pajku");
    EXPECT_EQ(g[pajka], uSebe);
    EXPECT_EQ(g[dratek], naMiste);
    EXPECT_EQ(g[sroubovak], naMiste);
    EXPECT_EQ(g.hra.okno.Memo2.radky, (Radky{"Drátek", "Šroubovák"}));
}

}  // namespace
}  // namespace kravalon::test
