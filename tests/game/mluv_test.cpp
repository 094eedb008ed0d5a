// Talking: every row by room and item state, with the objects it hands over.
#include <gtest/gtest.h>

#include <set>

#include "hadanky.h"

namespace kravalon::test {
namespace {

// rozhovor() puts an empty line and a heading before the replies, so these eight replies stand for
// ten log lines. The comparison is exact, down to the space before a question mark. This talk is
// expected while listek is naMiste, and it changes no item.
const Radky knihovniceBezListku = rozhovor("knihovnicí", {
    R"(Knihovnice: "Co chceš ?")",
    R"(Ty: "Knihu.")",
    R"(K: "A máš lístek.")",
    R"(T: "Jakej ?")",
    R"(K: "No ten na vyzvednutí knihy.")",
    R"(T: "Nemám, kde ho vezmu ?")",
    R"(K: "No ten ti dá ten, kdo chce vyzvednout knihu.")",
    R"(T: "Aha, tak děkuju.")",
});
const Radky knihovniceSListkem = rozhovor("knihovnicí", {
    R"(Knihovnice: "Co chceš ?")",
    R"(Ty: "Knihu.")",
    R"(K: "A máš lístek.")",
    R"(T: "Jo tady.")",
    R"(K: "Aha, to je kniha pro Tebe ?")",
    R"(T: "Ne je pro Ing. Bedrného.")",
    R"(K: "Tak tady ji máš.")",
    R"(T: "Děkuju.")",
});
// Belongs to programator at naMiste alone; its other three states share rybalUzPujcil, so the loan
// cannot repeat.
const Radky rybalPujcuje = rozhovor("Rybálem", {
    R"(Ty: "Dobrý den.")",
    R"(Rybál: "Nazdar, co potřebuješ ?")",
    R"(T: "Nemáte programátor navíc ?")",
    R"(R: "K čemu ?")",
    R"(T: "Potřebuju doma něco zkusit.")",
    R"(R: "No tak tady ho máš a vrať ho vcelku.")",
    R"(T: "Děkuju, nashledanou.")",
    R"(R: "Čau.")",
});
const Radky rybalUzPujcil = rozhovor("Rybálem", {
    R"(Ty: "Dobrý den.")",
    R"(Rybál: "Co zase potřebuješ ?")",
    R"(T: "Nic, jen chci říct, že ten programátor jede jak hodinky.")",
    R"(R: "To jsem rád a už mě neruš.")",
});
const Radky loratDavaListek = rozhovor("Lorátem", {
    R"(Ty: "Dobrý den.")",
    R"(Lorát: "To jsem rád, že Tě vidím.")",
    R"(T: "Proč, co jsem provedl ?")",
    R"(L: "Nic, ale potřebuji, abys v knihovně vyzvedl knihu pro pana Dideraho")",
    R"(T: "A dají mi ji ?")",
    R"(L: "Jo, tady na ni máš lístek a už se nezdržuj.")",
});
const Radky loratCeka = rozhovor("Lorátem", {
    R"(Lorát: "Už jsi vyzvedl tu knihu ?.")",
    R"(Ty: "Pracuji na tom.")",
    R"(L: "Tak se tady nezdržuj a běž pro ni.")",
    R"(T: "No vždyť už jdu.")",
});
const Radky loratPoKnize = rozhovor("Lorátem", {
    R"(Lorát: "Už jsi vyzvedl tu knihu ?")",
    R"(Ty: "No jasně.")",
    R"(L: "To jsem rád. A co se tady vlastně poflakuješ ?")",
    R"(T: "Mám volnou hodinu.")",
    R"(L: "Aha, a co projek ?  Nepotřebuješ poradit ?")",
    R"(T: "Ne všechno v pohodě.")",
    R"(L: "To jsem rád, tak se zatím měj.")",
    R"(T: "Nashledanou.")",
});
const Radky folaChceJidlo = rozhovor("Fólem", {
    R"(Fóla: "Nazdar, co potřebuješ ?")",
    R"(Ty: "Trochu kyseliny.")",
    R"(F: "A co za to ?")",
    R"(T: "Nevím ?")",
    R"(F: "Hmm, když mi doneseš něco k jídlu, tak se dohodneme. Mám hrozný hlad.")",
    R"(T: "Tak fajn, něco seženu.")",
});
const Radky folaMeni = rozhovor("Fólem", {
    R"(Fóla: "Nazdar, jaké máš přání ?")",
    R"(Ty: "Potřeboval bych trochu kyseliny.")",
    R"(F: "Tu já Ti dát nemůžu, ale kdybys měl něco k jídlu, dal bych se přemluvit, mám hrozný hlad.")",
    R"(T: "Mám bramborák.")",
    R"(F: "Vidím, že uzavřeme obchod. Tady máš tu kyselinu.")",
    R"(T: "Dík.")",
    R"(F: "Nemáš zač, hlavně se tím nepolij.")",
});
const Radky folaPoObchodu = rozhovor("Fólem", {
    R"(Fóla: "To seš zase ty ?")",
    R"(Ty: "No jo, jsem.")",
    R"(F: "A ještě ses nepolil tou kyselinou ?")",
    R"(T: "Ještě ne.")",
    R"(F: "Tak to je jedině dobře, teď mě nech pracovat.")",
});
const Radky uklizecka = rozhovor("Uklízečkou", {
    R"(Ty: "Dobrý den.")",
    R"(Uklízečka: "Co chceš ?")",
    R"(T: "Nic, jen se dívám jak vám to jde od ruky.")",
    R"(U: "Šlo by to líp, kdyby mi někdo neukradl čistič na WC. Tohle by se tím dalo taky vyčistit.")",
    R"(T: "Hmm, to je zajímavý.")",
    R"(U: "To jo, tak si běž po svým a neruš mě.")",
});
const Radky monter = rozhovor("montérem", {
    R"(Ty: "Halóóó")",
    R"(Montér: "Sakra, co zase kdo chce.")",
    R"(T: "Co tam nahoře děláte ?")",
    R"(M: "Co je ti po tom ?")",
    R"(T: "No, jen jestli nechcete pomoci.")",
    R"(M: "Pokud nemáš něco na dotáhnutí šroubku tak nechci, a už mě neruš")",
});
// Refusals are a single line, without the empty line and heading of a conversation; nestoji also
// lacks the ">> " of the other three.
const Radky nakecal = {">> Tady už jsi toho nakecal dost"};
const Radky nerusit = {">> já bych ji radši nerušil. Je do toho pěkně zažraná."};
const Radky mocLidi = {">> Tady je moc lidí. já bych si radši hubu neotvíral."};
const Radky nestoji = {"Myslím, že o tvoji pomoc nestojí."};

using Stavy = std::vector<std::pair<Predmet, std::int32_t>>;

struct Pripad {
    std::string_view mistnost;
    // The item whose state picks the row: in ch8 it is listek, although the book changes hands
    // too.
    Predmet podle;
    std::int32_t stav;
    // A reference to one of the constants above, so rows with the same outcome share one text; the
    // constants live at namespace scope and outlast each test.
    const Radky& log;
    Stavy po;  // the item states that change; every other one stays
};
// No line at all, as for ate with listek mimoHru: unlike a refusal, nothing is logged.
const Radky nic;
// Rows go by room, then by state. k2 answers alike in the three states listed, and ch10 changes
// only at pryc, so its first three rows share monter. A new talking room also belongs in sKym
// below, or the silent-room test will fail on it.
const Pripad pripady[] = {
    {"ch8", listek, naMiste, knihovniceBezListku, {}},
    {"ch8", listek, uSebe, knihovniceSListkem, {{kniha, uSebe}, {listek, pryc}}},
    {"ch8", listek, pryc, nakecal, {}},
    {"ch8", listek, mimoHru, nakecal, {}},
    {"mit", programator, naMiste, rybalPujcuje, {{programator, uSebe}}},
    {"mit", programator, uSebe, rybalUzPujcil, {}},
    {"mit", programator, pryc, rybalUzPujcil, {}},
    {"mit", programator, mimoHru, rybalUzPujcil, {}},
    {"ate", listek, naMiste, loratDavaListek, {{listek, uSebe}}},
    {"ate", listek, uSebe, loratCeka, {}},
    {"ate", listek, pryc, loratPoKnize, {}},
    {"ate", listek, mimoHru, nic, {}},
    {"pr3", bramborak, naMiste, folaChceJidlo, {}},
    {"pr3", bramborak, uSebe, folaMeni, {{bramborak, pryc}, {kyselina, uSebe}}},
    {"pr3", bramborak, pryc, folaPoObchodu, {}},
    {"pr3", bramborak, mimoHru, folaPoObchodu, {}},
    {"sborovna", koste, naMiste, uklizecka, {}},
    {"sborovna", koste, uSebe, nerusit, {}},
    {"sborovna", koste, pryc, nerusit, {}},
    {"sborovna", koste, mimoHru, nerusit, {}},
    {"k2", kniha, naMiste, mocLidi, {}},
    {"k2", kniha, uSebe, mocLidi, {}},
    {"k2", kniha, pryc, mocLidi, {}},
    {"ch10", sroubovak, mimoHru, monter, {}},
    {"ch10", sroubovak, naMiste, monter, {}},
    {"ch10", sroubovak, uSebe, monter, {}},
    {"ch10", sroubovak, pryc, nestoji, {}},
};

TEST(Mluv, EveryRowByRoomAndState) {
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.mistnost) + " " + std::to_string(p.stav));
        // A fresh game for each row, so items handed over by one talk cannot choose the row of the
        // next.
        Hadanka g;
        g.v(p.mistnost, {{p.podle, p.stav}});
        // A copy, taken after entering, so that only the effect of the talk is compared. For ch8
        // with listek uSebe the loop then sets kniha to uSebe and listek to pryc; a change to any
        // other item fails the test.
        auto ocekavane = g.hra.stav.predmety;
        for (auto [predmet, h] : p.po) ocekavane[predmet] = h;
        EXPECT_EQ(g.pis("mluv"), p.log);
        EXPECT_EQ(g.hra.stav.predmety, ocekavane);
        EXPECT_EQ(g.hra.stav.mistnost, p.mistnost);
    }
}

// The handing over is unconditional once the row is chosen.
TEST(Mluv, TheBookAndTheAcidAreHandedOverWhateverTheyHeld) {
    Hadanka g;
    g.v("ch8", {{listek, uSebe}, {kniha, pryc}});
    g.pis("mluv");
    EXPECT_EQ(g[kniha], uSebe);
    // Still the same game: kniha stays uSebe from the first talk and must show up in the inventory
    // below.
    g.v("pr3", {{bramborak, uSebe}, {kyselina, mimoHru}});
    g.pis("mluv");
    EXPECT_EQ(g[kyselina], uSebe);
    // The book was received first but is listed second, so the order is not that of receiving. The
    // outer parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(g.hra.okno.Memo3.radky, (Radky{"Kyselina", "Kniha"}));
}

// No item state is set by hand here: listek goes from naMiste to uSebe to pryc through the talks
// themselves, each step opening the next row.
TEST(Mluv, TheTicketChainFromLoratToTheLibrarian) {
    Hadanka g;
    g.v("ch8");
    EXPECT_EQ(g.pis("mluv"), knihovniceBezListku);
    EXPECT_EQ(g.pis("mluv"), knihovniceBezListku);
    EXPECT_EQ(g[listek], naMiste);
    g.v("ate");
    EXPECT_EQ(g.pis("mluv"), loratDavaListek);
    EXPECT_EQ(g.hra.okno.Memo3.radky, Radky{"Lístek do knihovny"});
    EXPECT_EQ(g.pis("mluv"), loratCeka);
    g.v("ch8");
    EXPECT_EQ(g.pis("mluv"), knihovniceSListkem);
    EXPECT_EQ(g.hra.okno.Memo3.radky, Radky{"Kniha"});
    // The exchange left listek at pryc, which the librarian answers with a refusal and Lorát,
    // below, takes as the book delivered.
    EXPECT_EQ(g.pis("mluv"), nakecal);
    g.v("ate");
    EXPECT_EQ(g.pis("mluv"), loratPoKnize);
    EXPECT_EQ(g.pis("mluv"), loratPoKnize);
}

TEST(Mluv, RybalLendsTheProgrammerOnce) {
    Hadanka g;
    g.v("mit");
    EXPECT_EQ(g.pis("mluv"), rybalPujcuje);
    EXPECT_EQ(g.hra.okno.Memo3.radky, Radky{"Programátor"});
    EXPECT_EQ(g.pis("mluv"), rybalUzPujcil);
    EXPECT_EQ(g[programator], uSebe);
}

TEST(Mluv, NobodyToTalkToInTheOtherRooms) {
    const std::set<std::string_view> sKym = {"ch8", "mit", "ate", "pr3", "sborovna", "k2", "ch10"};
    Hadanka g;
    for (std::string_view kod : vsechnyMistnosti()) {
        if (sKym.count(kod)) continue;
        SCOPED_TRACE(std::string(kod));
        g.v(kod);
        // Taken after entering, so that a change made by entering would not count as one made by
        // talking.
        const auto pred = g.hra.stav.predmety;
        EXPECT_TRUE(g.pis("mluv").empty());
        EXPECT_EQ(g.hra.stav.predmety, pred);
    }
}

// Talking never reads the line after the verb.
TEST(Mluv, AnyLineBeginningWithTheVerbTalks) {
    // The verb is matched as a prefix of four characters, so "mluvit" and "mluvXYZ" talk as well.
    for (std::string_view radek : {"mluv", "mluv s Rybalem", "mluvit", "mluv  x", "mluvXYZ"}) {
        SCOPED_TRACE(std::string(radek));
        // Needs a new game each time: after the first loan programator is uSebe and the answer
        // would be rybalUzPujcil.
        Hadanka g;
        g.v("mit");
        EXPECT_EQ(g.pis(radek), rybalPujcuje);
    }
    // A leading space, a capital, a missing letter or a word in front breaks the prefix, and then
    // there is neither a log line nor a loan.
    for (std::string_view radek : {" mluv", "Mluv", "mlu", "rekni mluv"}) {
        SCOPED_TRACE(std::string(radek));
        Hadanka g;
        g.v("mit");
        EXPECT_TRUE(g.pis(radek).empty());
        EXPECT_EQ(g[programator], naMiste);
    }
}

}  // namespace
}  // namespace kravalon::test
