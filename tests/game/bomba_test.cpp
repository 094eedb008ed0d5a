// Building the bomb from its ten components and placing it, which ends the game.
#include <gtest/gtest.h>

#include "hadanky.h"

namespace kravalon::test {
namespace {

// The recipe shared by the building tests, which put these ten in hand and then spoil one or check
// what became of each. No assertion depends on their order. Nine are used up by building; koste
// alone stays in hand, because placing the bomb takes it later.
constexpr Predmet komponenty[] = {
    kyselina, sonda, pajka, programator, koste, kalkulacka, limonada, pribor, zrcadlo, multimetr,
};
// The adjacent literals join into one string, so this is a single log line. A comma between them
// would make two lines and the comparison would fail.
const Radky sestrojena = {
    ">> Pro jistotu, aby tě nikdo neviděl jsi se schoval ve své skříňce. Pracoval jsi i přes "
    "stísněný prostor velmi usilovně a za pár minut byla bomba hotova."};
const Radky chybi = {">> Nemáš všechny potřebné komponenty."};
const Radky uzMas = {">> Co chceš sestrojovat ?  Vždyť už bombu máš !"};
const Radky spatneMisto = {"Tady na to není vhodné místo."};
const Radky kdeJeZorky = {"Tady ne, bombu musíš nainstalovat v místnosti, kde je Zorky !!"};
const Radky nemas = {"To bys musel tu bombu mít."};
const Radky nainstalovana = {"** Bomba nainstalována **"};
const Radky email = {
    "Odešli e-mail s heslem a jestliže budeš mít štěstí vyhraješ tričko. Tričko vyhrávají 2 "
    "nejrychlejší."};

// Writes the states directly, so no walking or taking comes first. The bomb's own state is left
// alone; a test that needs a particular one passes it to v().
void vsechnyUSebe(Hadanka& g) {
    for (Predmet p : komponenty) g.hra.stav[p] = uSebe;
}

TEST(Sestroj, WithAllTenInTheLockerRoom) {
    Hadanka g;
    vsechnyUSebe(g);
    g.v("satna");
    EXPECT_EQ(g.pis("sestroj bombu"), sestrojena);
    EXPECT_EQ(g[bomba], uSebe);
    // Nine components must end at pryc and the broom at uSebe, so the inventory below lists two
    // things, the bomb and the broom.
    for (Predmet p : komponenty) EXPECT_EQ(g[p], p == koste ? uSebe : pryc) << int(p);
    EXPECT_EQ(g.hra.okno.Memo3.radky, (Radky{"BOMBA", "Koště"}));

    // By now nine components are gone, so the answer about missing components would fit as well.
    // Getting uzMas shows that the bomb in hand is checked before the components.
    const auto po = g.hra.stav.predmety;
    EXPECT_EQ(g.pis("sestroj bombu"), uzMas);
    EXPECT_EQ(g.hra.stav.predmety, po);
}

// Ten components in two states make twenty games. A component still lying in its place counts as
// missing just like one already used up.
TEST(Sestroj, AnyOneComponentMissing) {
    for (Predmet chybejici : komponenty) {
        for (std::int32_t stav : {naMiste, pryc}) {
            SCOPED_TRACE(std::to_string(int(chybejici)) + " at " + std::to_string(stav));
            Hadanka g;
            vsechnyUSebe(g);
            g.hra.stav[chybejici] = stav;
            g.v("satna");
            // Taken after entering the room, so the comparison covers only what the command itself
            // changes.
            const auto pred = g.hra.stav.predmety;
            EXPECT_EQ(g.pis("sestroj bombu"), chybi);
            EXPECT_EQ(g.hra.stav.predmety, pred);
        }
    }
}

// The place is judged before the bomb: with the bomb already in hand the answer is still
// spatneMisto, not uzMas.
TEST(Sestroj, ElsewhereTheWrongPlaceWhateverTheStates) {
    Hadanka g;
    for (std::string_view kod : vsechnyMistnosti()) {
        if (kod == "satna") continue;
        SCOPED_TRACE(std::string(kod));
        for (std::int32_t b : {naMiste, uSebe}) {
            // One game serves every room, so the components are put in hand again on each pass and
            // no pass leans on what the one before left.
            vsechnyUSebe(g);
            g.v(kod, {{bomba, b}});
            const auto pred = g.hra.stav.predmety;
            EXPECT_EQ(g.pis("sestroj bombu"), spatneMisto);
            EXPECT_EQ(g.hra.stav.predmety, pred);
        }
    }
}

// Room and components are right here and only the bomb's state is not. Building needs the bomb at
// naMiste, uzMas needs it at uSebe, and these two other states get no answer at all.
TEST(Sestroj, ABombNotInPlayOrPlacedBuildsNothing) {
    for (std::int32_t b : {mimoHru, pryc}) {
        Hadanka g;
        vsechnyUSebe(g);
        g.v("satna", {{bomba, b}});
        const auto pred = g.hra.stav.predmety;
        EXPECT_TRUE(g.pis("sestroj bombu").empty());
        EXPECT_EQ(g.hra.stav.predmety, pred);
    }
}

// Everything else needed for building is in place, so a line that matched loosely would move the
// bomb from naMiste. One extra space, before, inside or after the words, is enough to miss.
TEST(Sestroj, OnlyTheExactLineBuilds) {
    for (std::string_view radek : {"sestroj bombu ", "Sestroj bombu", "sestroj  bombu", "sestroj", " sestroj bombu"}) {
        SCOPED_TRACE(std::string(radek));
        Hadanka g;
        vsechnyUSebe(g);
        g.v("satna");
        EXPECT_TRUE(g.pis(radek).empty());
        EXPECT_EQ(g[bomba], naMiste);
    }
}

// The room is checked before possession: with the bomb not yet built, the answer outside "elm" is
// kdeJeZorky and not nemas.
TEST(Nainstaluj, ElsewhereTheZorkyLineBuiltOrNot) {
    Hadanka g;
    for (std::string_view kod : vsechnyMistnosti()) {
        if (kod == "elm") continue;
        for (std::int32_t b : {naMiste, uSebe}) {
            SCOPED_TRACE(std::string(kod) + " " + std::to_string(b));
            g.v(kod, {{bomba, b}});
            EXPECT_EQ(g.pis("nainstaluj bombu"), kdeJeZorky);
            EXPECT_EQ(g[bomba], b);
        }
    }
    // The same game went through all the rooms, so a final window opened on any pass would still
    // show in the count here.
    EXPECT_FALSE(g.hra.okno.Edit1.readOnly);
    EXPECT_EQ(g.host.posledniZobrazeno, 0);
}

TEST(Nainstaluj, InElmBeforeBuilding) {
    Hadanka g;
    g.v("elm");
    EXPECT_EQ(g.pis("nainstaluj bombu"), nemas);
    EXPECT_EQ(g[bomba], naMiste);
    EXPECT_EQ(g.host.posledniZobrazeno, 0);
    EXPECT_TRUE(g.hra.okno.Novhra1);
    EXPECT_FALSE(g.hra.okno.Edit1.readOnly);
}

// The final window opens while placing is half done: the log line and the locked command
// line come before it, the broom, the panes and the menu after it.
struct Zachytavac : FakeHost {
    // Set after construction, because Hra needs its host first. It must be set before the bomb is
    // placed, since posledni() dereferences it.
    Hra* hra = nullptr;
    // Copies, not references: the game goes on changing after posledni() returns, and the test
    // compares the middle of the command with its end.
    Stav stav;
    Okno okno;
    void posledni() override {
        // The base class call keeps posledniZobrazeno counting, which the test asserts on.
        FakeHost::posledni();
        stav = hra->stav;
        okno = hra->okno;
    }
};

// The game is put together by hand so that it gets the capturing host. The first group of checks
// reads the copies made when the window opened, the second reads the game after the command
// finished.
TEST(Nainstaluj, TheGameEndsInItsOrder) {
    DocasnaData data;
    Zachytavac host;
    Hra hra{host, data.cesta(), data.cesta()};
    host.hra = &hra;
    hra.aktivace();
    hra.menu(Polozka::Novhra1);
    hra.stav[bomba] = uSebe;
    hra.stav[koste] = uSebe;
    hra.mistnost("elm");
    hra.napis("nainstaluj bombu");
    hra.Edit1KeyPress(U'\r');

    // Fatal on purpose: had the window not opened, the copies would still be in their initial
    // state and the checks on them would mean nothing.
    ASSERT_EQ(host.posledniZobrazeno, 1);
    EXPECT_EQ(host.stav[bomba], pryc);
    EXPECT_EQ(host.okno.Memo4.radky.back(), nainstalovana[0]);
    EXPECT_TRUE(host.okno.Edit1.readOnly);
    EXPECT_EQ(host.stav[koste], uSebe);
    // The panes still show the room and its exit at this moment; once the command ends, the e-mail
    // text replaces the description and the exits are empty.
    EXPECT_EQ(host.okno.Memo1.radky, Radky{"elm"});
    EXPECT_EQ(host.okno.Memo5.radky, Radky{"Východ"});
    EXPECT_TRUE(host.okno.Novhra1);

    EXPECT_EQ(hra.stav[bomba], pryc);
    EXPECT_EQ(hra.stav[koste], pryc);
    EXPECT_EQ(hra.okno.Memo4.radky.back(), nainstalovana[0]);
    EXPECT_EQ(hra.okno.Memo1.radky, email);
    EXPECT_TRUE(hra.okno.Memo5.radky.empty());
    EXPECT_FALSE(hra.okno.Novhra1);
    EXPECT_TRUE(hra.okno.Edit1.readOnly);
    // The broom was the last thing carried, so once it goes the inventory falls back to its line
    // for empty hands.
    EXPECT_EQ(hra.okno.Memo3.radky, Radky{"Nic u sebe nemáš"});
    EXPECT_EQ(hra.stav.mistnost, "elm");
}

TEST(Nainstaluj, AfterTheEndNothingCanBeTypedNorANewGameStarted) {
    Hadanka g;
    g.v("elm", {{bomba, uSebe}});
    EXPECT_EQ(g.pis("nainstaluj bombu"), nainstalovana);
    // Kept to show at the end that neither typing, the menu nor the return of the focus added a
    // line to the log.
    const std::size_t radku = g.hra.okno.Memo4.radky.size();

    // Still in "elm": typing is refused, Enter runs an empty command.
    EXPECT_TRUE(g.pis("nainstaluj bombu").empty());
    EXPECT_TRUE(g.pis("v").empty());
    EXPECT_EQ(g.hra.stav.mistnost, "elm");
    g.hra.menu(Polozka::Novhra1);
    EXPECT_EQ(g.hra.stav.mistnost, "elm");
    // No question was put to the host, so the disabled menu item stops before its confirmation
    // box.
    EXPECT_TRUE(g.host.otazky.empty());

    // The focus back from the final window: the intro reset, and the game stays locked.
    g.hra.aktivace();
    EXPECT_EQ(g.hra.stav.mistnost, "uvod");
    EXPECT_FALSE(g.hra.stav.rozehrano);
    EXPECT_FALSE(g.hra.okno.Uloitstvajchru1);
    EXPECT_FALSE(g.hra.okno.Novhra1);
    EXPECT_TRUE(g.hra.okno.Edit1.readOnly);
    g.hra.menu(Polozka::Novhra1);
    EXPECT_EQ(g.hra.stav.mistnost, "uvod");
    EXPECT_EQ(g.hra.okno.Memo4.radky.size(), radku);
    EXPECT_EQ(g.host.posledniZobrazeno, 1);
}

// A game loaded in a run that never started one has the bomb at 0, and that ends the game too.
TEST(Nainstaluj, ABombNeverInPlayAlsoEndsTheGame) {
    // Compare InElmBeforeBuilding: naMiste is refused with nemas, while mimoHru is let through
    // exactly like uSebe.
    Hadanka g;
    g.v("elm", {{bomba, mimoHru}});
    EXPECT_EQ(g.pis("nainstaluj bombu"), nainstalovana);
    EXPECT_EQ(g[bomba], pryc);
    EXPECT_EQ(g.host.posledniZobrazeno, 1);
}

TEST(Nainstaluj, OnlyTheExactLinePlaces) {
    for (std::string_view radek : {"nainstaluj bombu ", "Nainstaluj bombu", "nainstaluj", "pouzij bombu"}) {
        SCOPED_TRACE(std::string(radek));
        Hadanka g;
        g.v("elm", {{bomba, uSebe}});
        // The answer is not compared; what counts is that the bomb stays in hand and the game is
        // not locked.
        g.pis(radek);
        EXPECT_EQ(g[bomba], uSebe);
        EXPECT_EQ(g.host.posledniZobrazeno, 0);
        EXPECT_FALSE(g.hra.okno.Edit1.readOnly);
    }
}

}  // namespace
}  // namespace kravalon::test
