// Giving: the four exchanges, each once, and the one answer to a repeated give.
#include <gtest/gtest.h>

#include "hadanky.h"

namespace kravalon::test {
namespace {

const Radky placatice_ = {
    ">> Jen jsi mu k nosu přiblížil placatici, vzepjal se, vyrval ti ji z ruky a celou nalil do "
    "sebe. Pakse na Tebe podíval, vrazil Ti do ruky páčidlo a opět upadl do komatu."};
const Radky cistic_ = {
    ">> Zamával jsi čističem před zraky uklízečky. Ta ti jej vyrvala z rukou a strčila ti do nich "
    "koště. Pak s klidem pokračovala v práci."};
const Radky didera = rozhovor("Dideram", {
    R"(Ty: "Dobrý den, mám tu pro Vás knihu.")",
    R"(Didera: "Jéé, to je výborný, to se musím hned pustit do studie. Co jsem Ti dlužen za tu službu.")",
    R"(T: "Ale, nic, jen když projdu maturitou.")",
    R"(B: "Tak to Ti slíbit nemůžu, ale vem si alespoň tuhle kalkulačku, stejně je taková divná.")",
    R"(T: "Hmm, tak děkuju.")",
    R"(B: "Jo, nemáš zač.")",
});
const Radky monter = rozhovor("montérem", {
    R"(Ty: "Zdravíčko, nepotřebujete šroubovál ?")",
    R"(Montér: "No Tebe my seslalo samo nebe. No jistě že potřebuju.")",
    R"(T: "Tak já Vám ho dám, ale chci něco na oplátku.")",
    R"(M: "A co ?")",
    R"(T: "Támhle ten multimetr.")",
    R"(M: "Ten si klidně vem, má rozbitej displej.")",
    R"(T: "Tak děkuju, nashle.")",
    R"(M: "Jo, já taky, čau.")",
});
const Radky nedas = {"Co jsi dal už nedáš"};

// The two log fields are references, so they must name constants that live as long as the table,
// not temporaries.
struct Vymena {
    std::string_view mistnost, slovo;
    Predmet dar, zisk;
    const Radky& log;
    const Radky& znovu;  // the answer to the same give once more
    std::string_view ziskStitek;
};
// An empty list stands for no answer at all.
const Radky nic;
// Only the "k1" row has an answer to a repeated give; in the other three rooms the second try is
// silent.
const Vymena vymeny[] = {
    {"k1", "placatici", placatice, pacidlo, placatice_, nedas, "Páčidlo"},
    {"sborovna", "cistic", cistic, koste, cistic_, nic, "Koště"},
    {"k2", "knihu", kniha, kalkulacka, didera, nic, "Kalkulačka"},
    {"ch10", "sroubovak", sroubovak, multimetr, monter, nic, "Multimetr"},
};

TEST(Daruj, EachExchangeOnceInItsRoom) {
    for (const Vymena& x : vymeny) {
        SCOPED_TRACE(std::string(x.slovo));
        Hadanka g;
        // What comes back is carried whatever state it had.
        g.v(x.mistnost, {{x.dar, uSebe}, {x.zisk, pryc}});
        // The whole table of states is expected with just two entries changed, so an exchange that
        // touched another object would fail.
        auto ocekavane = g.hra.stav.predmety;
        ocekavane[x.dar] = pryc;
        ocekavane[x.zisk] = uSebe;
        const std::string radek = "daruj " + std::string(x.slovo);
        EXPECT_EQ(g.pis(radek), x.log);
        EXPECT_EQ(g.hra.stav.predmety, ocekavane);
        EXPECT_EQ(g.hra.okno.Memo3.radky, Radky{std::string(x.ziskStitek)});

        // The repeat may differ in its answer but never in the states: the gift is already gone
        // and the gain is not handed over twice.
        EXPECT_EQ(g.pis(radek), x.znovu);
        EXPECT_EQ(g.hra.stav.predmety, ocekavane);
    }
}

TEST(Daruj, NothingWithoutTheGiftInHandOrWithItsWordMisplaced) {
    for (const Vymena& x : vymeny) {
        const std::string slovo(x.slovo);
        struct Pokus {
            std::string radek;
            std::int32_t dar;
        };
        // The first two lines are spelled right and fail on the gift's state. The other four have
        // the gift in hand and fail on the spelling: a doubled space moves the word from the
        // seventh character to the eighth.
        const Pokus pokusy[] = {
            {"daruj " + slovo, naMiste},
            {"daruj " + slovo, mimoHru},
            {"daruj  " + slovo, uSebe},
            {"daruj", uSebe},
            {"Daruj " + slovo, uSebe},
            {" daruj " + slovo, uSebe},
        };
        for (const Pokus& p : pokusy) {
            SCOPED_TRACE(p.radek + " " + std::to_string(p.dar));
            Hadanka g;
            g.v(x.mistnost, {{x.dar, p.dar}});
            const auto pred = g.hra.stav.predmety;
            EXPECT_TRUE(g.pis(p.radek).empty());
            EXPECT_EQ(g.hra.stav.predmety, pred);
        }
    }
}

// One game walks through all the rooms. A wrong exchange would show twice, as a gift gone from the
// hand and a gain no longer at naMiste.
TEST(Daruj, EachGiftOnlyToItsOwnRecipient) {
    for (const Vymena& x : vymeny) {
        Hadanka g;
        for (std::string_view kod : vsechnyMistnosti()) {
            if (kod == x.mistnost) continue;
            SCOPED_TRACE(std::string(x.slovo) + " in " + std::string(kod));
            g.v(kod, {{x.dar, uSebe}});
            EXPECT_TRUE(g.pis("daruj " + std::string(x.slovo)).empty());
            EXPECT_EQ(g[x.dar], uSebe);
            EXPECT_EQ(g[x.zisk], naMiste);
        }
    }
}

TEST(Daruj, WhateverFollowsTheGiftIsIgnored) {
    Hadanka g;
    g.v("k2", {{kniha, uSebe}});
    EXPECT_EQ(g.pis("daruj knihu Bedrnemu"), didera);
    EXPECT_EQ(g[kalkulacka], uSebe);
    Hadanka h;
    h.v("ch10", {{sroubovak, uSebe}});
    // The hyphen shows that the character between verb and gift need not be a space; it takes up
    // one position, so the word still starts at the seventh.
    EXPECT_EQ(h.pis("daruj-sroubovak monterovi na zebrik"), monter);
}

// Once the flask is given, every give command in "k1" gets the same answer.
TEST(Daruj, ThePeTeacherAnswersEveryFurtherGive) {
    // The book is tried before the flask and gets silence, then again after it and gets nedas, so
    // the answer depends on the flask having been given and not on the thing named.
    Hadanka g;
    g.v("k1", {{placatice, uSebe}, {kniha, uSebe}});
    EXPECT_TRUE(g.pis("daruj knihu").empty());
    EXPECT_EQ(g.pis("daruj placatici"), placatice_);
    // "darujte" and the doubled space are answered too, so here the line only has to begin with
    // "daruj", unlike the exchanges, which also need their word in its place.
    for (std::string_view radek : {"daruj placatici", "daruj knihu", "daruj", "darujte", "daruj  placatici"}) {
        SCOPED_TRACE(std::string(radek));
        EXPECT_EQ(g.pis(radek), nedas);
    }
    // The refusals cost nothing: the book offered stays in hand, and so does the crowbar received
    // for the flask.
    EXPECT_EQ(g[kniha], uSebe);
    EXPECT_EQ(g[pacidlo], uSebe);
    // A give without the verb is not a give.
    EXPECT_TRUE(g.pis("Daruj knihu").empty());
}

// The flask has to be carried. At naMiste the command is silent, and nedas does not appear either,
// as that waits until the flask is given.
TEST(Daruj, TheFlaskStillInThePortersLodgeGivesNothing) {
    Hadanka g;
    g.v("k1");
    EXPECT_TRUE(g.pis("daruj placatici").empty());
    EXPECT_EQ(g[placatice], naMiste);
    EXPECT_EQ(g[pacidlo], naMiste);
}

TEST(Daruj, AfterTheCleanerTheCleaningLadyRefusesToTalk) {
    Hadanka g;
    g.v("sborovna", {{cistic, uSebe}});
    // The full conversation of eight lines is confirmed first, so the single line afterwards is
    // known to come from the exchange.
    ASSERT_EQ(g.pis("mluv").size(), 8u);
    g.pis("daruj cistic");
    EXPECT_EQ(g.pis("mluv"), Radky{">> já bych ji radši nerušil. Je do toho pěkně zažraná."});
}

TEST(Daruj, AfterTheScrewdriverTheFitterNeedsNoHelp) {
    Hadanka g;
    g.v("ch10", {{sroubovak, uSebe}});
    // The exchange also decides what "mluv" says: with the screwdriver handed over, the fitter's
    // conversation gives way to one line.
    g.pis("daruj sroubovak");
    EXPECT_EQ(g.pis("mluv"), Radky{"Myslím, že o tvoji pomoc nestojí."});
}

}  // namespace
}  // namespace kravalon::test
