// Opening and using: the display case, the locker and the door, each rule and each refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "hadanky.h"

namespace kravalon::test {
namespace {

const std::string vytryna =
    ">> Vypáčil jsi vytrýnu a vzal jsi klíč. Byl jsi však tak neopatrný, že jsi zlomil páčidlo.";
// Adjacent literals join into one string, so this is a single log line; the same holds for
// odemceno.
const std::string skrinka =
    ">> Svými šikovnými prsty jsi pomocí drátku otevřel chatrný zámek. Uvnitř jsi našel sondu k "
    "osciloskopu. Drátek ti bohužel vypadl z ruky a někam zapadl.";
const std::string odemceno =
    ">> Klíč pasoval naprosto přesně. Odemknul jsi dveře, ale když jsi chtěl klíč vyndat ze "
    "zámku, zlomil se.";
const std::string bezKlice = ">> Na to, abys je otevřel, by to chtělo klíč.";
const std::string otevreno = ">> Vždyť už jsou otevřený.";
const std::string jinyPrikaz = ">> K tomu slouží jiný příkaz !";

using Stavy = std::vector<std::pair<Predmet, std::int32_t>>;

struct Pripad {
    std::string_view mistnost;
    Stavy pred;
    std::string_view radek;
    Radky log;
    Stavy po;                          // the item states that change; every other one stays
    // No value means the room must not be entered again. DocasnaData writes each file's own name
    // into it, so Radky{"vrat1"} tells that vrat now loads its other file.
    std::optional<Radky> popis = {};   // the description once the room was entered again
};

const Stavy vypacena = {{pacidlo, pryc}, {klic, uSebe}};
const Stavy otevrena = {{dratek, pryc}, {sonda, uSebe}};
// Only the key changes: the door answers as open once klic is pryc, so the key's state doubles as
// the door's.
const Stavy zlomeny = {{klic, pryc}};

// The rows pin how a line is read. After "otevri" one character is skipped, whatever it is, and
// the word must start right there: "otevri-vytrynu" works, while a second space stands where the v
// is expected and fails. Text after the word is ignored, letter case is not. In ch21 "pouzij"
// looks at nothing further, so even "pouzij pacidlo" turns the key. An empty log means the line
// was passed over silently.
const Pripad pripady[] = {
    // The display case: "otevri" names it, "pouzij" the crowbar.
    {"vrat", {{pacidlo, uSebe}}, "otevri vytrynu", {vytryna}, vypacena, Radky{"vrat1"}},
    {"vrat", {{pacidlo, uSebe}}, "pouzij pacidlo", {vytryna}, vypacena, Radky{"vrat1"}},
    {"vrat", {{pacidlo, uSebe}}, "otevri vytrynu a vezmi klic", {vytryna}, vypacena, Radky{"vrat1"}},
    {"vrat", {{pacidlo, uSebe}}, "otevri-vytrynu", {vytryna}, vypacena, Radky{"vrat1"}},
    {"vrat", {{pacidlo, uSebe}}, "pouzij pacidlo na vytrynu", {vytryna}, vypacena, Radky{"vrat1"}},
    {"vrat", {{pacidlo, uSebe}}, "pouzij vytrynu", {}, {}},
    {"vrat", {{pacidlo, uSebe}}, "otevri pacidlo", {}, {}},
    {"vrat", {{pacidlo, uSebe}}, "otevri  vytrynu", {}, {}},
    {"vrat", {{pacidlo, uSebe}}, "otevri Vytrynu", {}, {}},
    {"vrat", {{pacidlo, uSebe}}, "Otevri vytrynu", {}, {}},
    {"vrat", {{pacidlo, uSebe}}, "otevri", {}, {}},
    {"vrat", {{pacidlo, uSebe}}, "pouzij", {}, {}},
    {"vrat", {{pacidlo, naMiste}}, "otevri vytrynu", {}, {}},
    {"vrat", {{pacidlo, mimoHru}}, "pouzij pacidlo", {}, {}},
    {"vrat", {{pacidlo, pryc}, {klic, uSebe}}, "otevri vytrynu", {}, {}},
    {"vrat", {{pacidlo, pryc}, {klic, uSebe}}, "pouzij pacidlo", {}, {}},
    {"ch1", {{pacidlo, uSebe}}, "pouzij pacidlo", {}, {}},
    {"ch1", {{pacidlo, uSebe}}, "otevri vytrynu", {}, {}},
    // The locker: "skrinku", not "skrinky".
    {"sat2", {{dratek, uSebe}}, "otevri skrinku", {skrinka}, otevrena, Radky{"sat21"}},
    {"sat2", {{dratek, uSebe}}, "pouzij dratek", {skrinka}, otevrena, Radky{"sat21"}},
    {"sat2", {{dratek, uSebe}}, "otevri skrinky", {}, {}},
    {"sat2", {{dratek, uSebe}}, "pouzij skrinku", {}, {}},
    {"sat2", {{dratek, naMiste}}, "otevri skrinku", {}, {}},
    {"sat2", {{dratek, pryc}, {sonda, uSebe}}, "otevri skrinku", {}, {}},
    {"sat2", {{dratek, pryc}, {sonda, uSebe}}, "pouzij dratek", {}, {}},
    {"sat1", {{dratek, uSebe}}, "otevri skrinku", {}, {}},
    {"sat1", {{dratek, uSebe}}, "pouzij dratek", {}, {}},
    // The door: "otevri dvere" answers in every key state, "pouzij" only with the key in hand.
    {"ch21", {{klic, naMiste}}, "otevri dvere", {bezKlice}, {}},
    {"ch21", {{klic, uSebe}}, "otevri dvere", {odemceno}, zlomeny, Radky{"ch21"}},
    {"ch21", {{klic, uSebe}}, "otevri dvereXYZ", {odemceno}, zlomeny, Radky{"ch21"}},
    {"ch21", {{klic, pryc}}, "otevri dvere", {otevreno}, {}},
    {"ch21", {{klic, mimoHru}}, "otevri dvere", {otevreno}, {}},
    {"ch21", {{klic, uSebe}}, "otevri  dvere", {}, {}},
    {"ch21", {{klic, uSebe}}, "otevri Dvere", {}, {}},
    {"ch21", {{klic, uSebe}}, "otevri", {}, {}},
    {"ch21", {{klic, uSebe}}, "pouzij", {odemceno}, zlomeny, Radky{"ch21"}},
    {"ch21", {{klic, uSebe}}, "pouzij klic", {odemceno}, zlomeny, Radky{"ch21"}},
    {"ch21", {{klic, uSebe}}, "pouzij pacidlo", {odemceno}, zlomeny, Radky{"ch21"}},
    {"ch21", {{klic, uSebe}}, "pouzijte cokoli", {odemceno}, zlomeny, Radky{"ch21"}},
    {"ch21", {{klic, naMiste}}, "pouzij klic", {}, {}},
    {"ch21", {{klic, pryc}}, "pouzij klic", {}, {}},
    {"ch15", {{klic, uSebe}}, "otevri dvere", {}, {}},
    {"ch9", {{klic, uSebe}}, "pouzij klic", {}, {}},
    // "elm": the bomb is placed by another command.
    {"elm", {{bomba, uSebe}}, "pouzij", {jinyPrikaz}, {}},
    {"elm", {{bomba, uSebe}}, "pouzij bombu", {jinyPrikaz}, {}},
    {"elm", {{bomba, uSebe}}, "pouzij  cokoli jineho", {jinyPrikaz}, {}},
    {"elm", {{bomba, naMiste}}, "pouzij bombu", {}, {}},
    {"elm", {{bomba, pryc}}, "pouzij bombu", {}, {}},
    {"elm", {{bomba, uSebe}}, "otevri bombu", {}, {}},
    {"mit", {{bomba, uSebe}}, "pouzij bombu", {}, {}},
};

TEST(OtevriPouzij, EveryRuleAndRefusal) {
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.mistnost) + ": " + std::string(p.radek));
        Hadanka g;
        // Set in a loop because v() takes an initializer_list, which cannot be made from the
        // vector in the row. It has to come before entering, the order v() itself keeps.
        for (auto [predmet, h] : p.pred) g.hra.stav[predmet] = h;
        g.v(p.mistnost);
        const Radky popisPred = g.hra.okno.Memo1.radky;
        // ch21 loads the same text before and after unlocking, so the text alone cannot show a
        // second entry; the changed count of Memo1 does.
        const std::uint64_t smazani = g.hra.okno.Memo1.smazani;
        // The state after entry plus the row's changes, such as pacidlo pryc and klic uSebe for
        // the display case; the other items must stay as they were.
        auto ocekavane = g.hra.stav.predmety;
        for (auto [predmet, h] : p.po) ocekavane[predmet] = h;

        EXPECT_EQ(g.pis(p.radek), p.log);
        EXPECT_EQ(g.hra.stav.predmety, ocekavane);
        EXPECT_EQ(g.hra.stav.mistnost, p.mistnost);
        // Entered again exactly when it opened something.
        EXPECT_EQ(g.hra.okno.Memo1.smazani != smazani, p.popis.has_value());
        EXPECT_EQ(g.hra.okno.Memo1.radky, p.popis.value_or(popisPred));
        // The command line is emptied after ignored lines too; a failed load, tested last, leaves
        // it filled.
        EXPECT_TRUE(g.hra.okno.Edit1.text.empty());
    }
}

bool ma(const Radky& r, std::string_view s) { return std::find(r.begin(), r.end(), s) != r.end(); }

TEST(OtevriPouzij, TheInventoryShowsTheKeyInPlaceOfTheCrowbar) {
    Hadanka g;
    g.v("vrat", {{pacidlo, uSebe}});
    // The crowbar was written straight into stav, so an empty command is run before the inventory
    // is first read.
    g.pis("");
    EXPECT_EQ(g.hra.okno.Memo3.radky, Radky{"Páčidlo"});
    g.pis("otevri vytrynu");
    EXPECT_EQ(g.hra.okno.Memo3.radky, Radky{"Klíč"});
    // The message stays the last line of the log although the room was entered again.
    EXPECT_EQ(g.hra.okno.Memo4.radky.back(), vytryna);
    EXPECT_EQ(g.hra.okno.Memo5.radky, Radky{"Sever"});
}

TEST(OtevriPouzij, TheInventoryShowsTheProbeInPlaceOfTheWire) {
    Hadanka g;
    g.v("sat2", {{dratek, uSebe}});
    g.pis("pouzij dratek");
    EXPECT_EQ(g.hra.okno.Memo3.radky, Radky{"Sonda k osciloskopu"});
    // Holds only if entering the room again logs nothing after the message.
    EXPECT_EQ(g.hra.okno.Memo4.radky.back(), skrinka);
}

TEST(OtevriPouzij, TheUnlockedDoorLeadsEastIntoTheStaffRoom) {
    Hadanka g;
    g.v("ch21");
    EXPECT_FALSE(ma(g.hra.okno.Memo5.radky, "Východ"));
    EXPECT_EQ(g.pis("otevri dvere"), Radky{bezKlice});
    // Without the key the walk is refused with its own text, different from that of "otevri
    // dvere", and the player stays.
    EXPECT_EQ(g.pis("v"), Radky{">> Hlavou dveře neprorazíš. Chtělo by to klíč."});
    EXPECT_EQ(g.hra.stav.mistnost, "ch21");

    // Puts the key in hand without the display case, so this test depends on the door alone.
    g.hra.stav[klic] = uSebe;
    g.pis("otevri dvere");
    EXPECT_TRUE(ma(g.hra.okno.Memo5.radky, "Východ"));
    EXPECT_FALSE(ma(g.hra.okno.Memo3.radky, "Klíč"));
    // With klic at pryc the two verbs part: "otevri dvere" still answers, "pouzij klic" needs the
    // key in hand and is ignored.
    EXPECT_EQ(g.pis("otevri dvere"), Radky{otevreno});
    EXPECT_TRUE(g.pis("pouzij klic").empty());
    EXPECT_EQ(g.pis("v"), Radky{">> Jdeš na východ"});
    EXPECT_EQ(g.hra.stav.mistnost, "sborovna");
}

// A description file that cannot be loaded ends the command in the room action: what was
// changed and written before stays.
TEST(OtevriPouzij, AMissingDescriptionAfterOpeningKeepsTheChange) {
    Hadanka g;
    g.v("vrat", {{pacidlo, uSebe}});
    // Removed only after vrat itself was loaded, so the first load succeeds and the one after
    // opening fails.
    g.data.smaz("vrat1");
    // The message is logged although the load fails, so it must be written before the room is
    // entered again.
    EXPECT_EQ(g.pis("otevri vytrynu"), Radky{vytryna});
    // ASSERT stops the test on a wrong count; reading chyby[0] of an empty vector would be
    // undefined.
    ASSERT_EQ(g.host.chyby.size(), 1u);
    EXPECT_EQ(g.host.chyby[0], "Cannot open file " + g.data.cesta() + "vrat1.dat.");
    EXPECT_EQ(g[pacidlo], pryc);
    EXPECT_EQ(g[klic], uSebe);
    // Left standing because the command ended before the step that empties the line, which the
    // table test sees after its commands.
    EXPECT_EQ(g.hra.okno.Edit1.text, "otevri vytrynu");
}

}  // namespace
}  // namespace kravalon::test
