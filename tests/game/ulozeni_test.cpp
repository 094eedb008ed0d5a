// Saving and loading through the menu: what the files hold, what a load restores and what
// it leaves alone, and that no failure costs the player the slot or the running game.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <optional>

#include "tests/game/docasna_data.h"
#include "tests/game/fake_host.h"
#include "tests/saves/slozka.h"

namespace kravalon::test {
namespace {

using Radky = std::vector<std::string>;
using saves::Krok;

// One run of the program on a save folder.
struct Hrac {
    // Declared before `hra`, because members are built in this order and the constructor of `hra`
    // is given the host.
    FakeHost host;
    Hra hra;
    Hrac(const DocasnaData& data, std::string save) : hra(host, data.cesta(), std::move(save)) {
        // A run begins in the intro, as the program does when its window is activated; tests that
        // need a running game call nova() next.
        hra.aktivace();
    }
    void nova() {
        // The answer is queued before the menu call, since a confirmation would be asked and
        // answered inside that call.
        host.odpovedi.push_back(true);
        hra.menu(Polozka::Novhra1);
    }
    void uloz() { hra.menu(Polozka::Uloitstvajchru1); }
    void nacti() { hra.menu(Polozka::Nastuloenouhru1); }
    void pis(std::string_view radek) {
        // Typing only fills the command line; the carriage return is what submits it. Tests that
        // want a half-typed command call napis() alone.
        hra.napis(radek);
        hra.Edit1KeyPress(U'\r');
    }
    // Puts the game in `mistnost` with the given item states, as if played there.
    void hraj(std::string_view mistnost, std::initializer_list<std::pair<Predmet, std::int32_t>> stavy) {
        // The states are set before the room is entered, so that the panes are built from them,
        // and the inventory is refreshed last. Items not listed keep the state they had.
        for (const auto& [p, s] : stavy) hra.stav[p] = s;
        hra.mistnost(mistnost);
        hra.inventar();
    }
    const Radky& log() const { return hra.okno.Memo4.radky; }
};

// Everything a load could touch.
struct Snimek {
    // These are copies, not references, so a snapshot taken before an action stays as it was while
    // the game goes on changing.
    Stav stav;
    Okno okno;
    std::uint32_t semeno;
    explicit Snimek(const Hra& h) : stav(h.stav), okno(h.okno), semeno(h.semeno) {}
};

// Compares field by field, so that a failure names the part that changed. `semeno` is included as
// well: an action that put the panes back but moved the seed would still be caught.
void ocekavejBezeZmeny(const Snimek& pred, const Snimek& po) {
    EXPECT_EQ(po.stav.mistnost, pred.stav.mistnost);
    EXPECT_EQ(po.stav.rozehrano, pred.stav.rozehrano);
    EXPECT_EQ(po.stav.pocet_reklam, pred.stav.pocet_reklam);
    EXPECT_EQ(po.stav.predmety, pred.stav.predmety);
    // Pointers to members let one loop pick the same pane from both windows.
    const std::pair<const char*, Pane Okno::*> panely[] = {
        {"Memo1", &Okno::Memo1}, {"Memo2", &Okno::Memo2}, {"Memo3", &Okno::Memo3},
        {"Memo4", &Okno::Memo4}, {"Memo5", &Okno::Memo5}, {"Memo6", &Okno::Memo6},
    };
    for (const auto& [jmeno, pane] : panely) {
        SCOPED_TRACE(jmeno);
        EXPECT_EQ((po.okno.*pane).radky, (pred.okno.*pane).radky);
        EXPECT_EQ((po.okno.*pane).smazani, (pred.okno.*pane).smazani);
    }
    EXPECT_EQ(po.okno.Edit1.text, pred.okno.Edit1.text);
    EXPECT_EQ(po.okno.Edit1.readOnly, pred.okno.Edit1.readOnly);
    EXPECT_EQ(po.okno.Memo4VlevoZarovnano, pred.okno.Memo4VlevoZarovnano);
    EXPECT_EQ(po.okno.Novhra1, pred.okno.Novhra1);
    EXPECT_EQ(po.okno.Uloitstvajchru1, pred.okno.Uloitstvajchru1);
    EXPECT_EQ(po.semeno, pred.semeno);
}

std::string bajty(std::initializer_list<unsigned> b) {
    std::string s;
    // The cast turns values above 0x7F into single bytes, and appending one at a time keeps the
    // zero bytes, which a string built from a plain literal would stop at.
    for (const unsigned c : b) s += static_cast<char>(c);
    return s;
}

// A slot written by hand, record by record in the file's order.
const std::string predmetyRukou = bajty({
    0x01, 0x00, 0x00, 0x00,  // bramborak 1
    0x02, 0x00, 0x00, 0x00,  // limonada 2
    0x03, 0x00, 0x00, 0x00,  // klic 3
    0x00, 0x00, 0x00, 0x00,  // pacidlo 0
    0xff, 0xff, 0xff, 0xff,  // placatice -1
    0x78, 0x56, 0x34, 0x12,  // sonda 0x12345678
    0x02, 0x00, 0x00, 0x00,  // pribor 2
    0x03, 0x00, 0x00, 0x00,  // zrcadlo 3
    0x01, 0x00, 0x00, 0x00,  // listek 1
    0x02, 0x00, 0x00, 0x00,  // kniha 2
    0x03, 0x00, 0x00, 0x00,  // dratek 3
    0x0e, 0x00, 0x00, 0x00,  // sroubovak 14
    0x0d, 0x00, 0x00, 0x00,  // pajka 13
    0x00, 0x00, 0x00, 0x80,  // programator INT32_MIN
    0xff, 0xff, 0xff, 0x7f,  // kyselina INT32_MAX
    0x00, 0x01, 0x00, 0x00,  // koste 256
    0x00, 0x00, 0x00, 0x01,  // kalkulacka 0x01000000
    0x07, 0x00, 0x00, 0x00,  // multimetr 7
});
// The same eighteen values as numbers, which must be kept in step with the bytes above. Each
// record is four bytes, lowest first, so 78 56 34 12 reads as 0x12345678 and the whole file is 18
// * 4 = 72 bytes. The negative, extreme and single-byte values (256, 0x01000000) would show a
// wrong byte order, a lost sign or a record cut to fewer bytes.
const std::pair<Predmet, std::int32_t> stavyRukou[] = {
    {bramborak, 1}, {limonada, 2},      {klic, 3},          {pacidlo, 0},      {placatice, -1},
    {sonda, 0x12345678}, {pribor, 2},   {zrcadlo, 3},       {listek, 1},       {kniha, 2},
    {dratek, 3},    {sroubovak, 14},    {pajka, 13},        {programator, INT32_MIN},
    {kyselina, INT32_MAX}, {koste, 256}, {kalkulacka, 0x01000000}, {multimetr, 7},
};

struct UlozenaHra : ::testing::Test {
    // The data and the save folder come before `hrac`, which needs both paths when it is built and
    // is destroyed ahead of them. Each test gets a fresh fixture, so files written or deleted here
    // do not reach other tests.
    DocasnaData data;
    DocasnaSlozka slozka;
    Hrac hrac{data, slozka.cesta()};
    Hra& hra = hrac.hra;
    FakeHost& host = hrac.host;
};

// --- The files -------------------------------------------------------------------------------

TEST_F(UlozenaHra, TheFilesHoldTheEighteenRecordsAndTheBareRoomCode) {
    hrac.nova();
    for (const auto& [p, s] : stavyRukou) hra.stav[p] = s;
    // These two get values of their own, yet the item file must still equal the 72 bytes exactly,
    // so any trace of them would fail the comparison.
    hra.stav[bomba] = 9;
    hra.stav[cistic] = 8;
    hra.mistnost("ch21");
    hrac.uloz();
    EXPECT_TRUE(host.chyby.empty());
    EXPECT_EQ(slozka.cti("save_o.sav"), predmetyRukou);
    // No line end follows the code, although the reader accepts one.
    EXPECT_EQ(slozka.cti("save_m.sav"), "ch21");
    // The exact set of names also shows that no temporary file is left behind by a save that
    // succeeds.
    EXPECT_EQ(slozka.soubory(), (std::set<std::string>{"save_o.sav", "save_m.sav"}));
    EXPECT_EQ(hrac.log().back(), ">> Hra uložena.");
}

TEST_F(UlozenaHra, AHandWrittenSlotLoadsRecordByRecord) {
    slozka.zapis("save_o.sav", predmetyRukou);
    slozka.zapis("save_m.sav", "ch21");
    hrac.nova();
    // Set after the new game, which would otherwise reset them; the load has no record for either
    // and must leave them alone.
    hra.stav[bomba] = 9;
    hra.stav[cistic] = 8;
    hrac.nacti();
    EXPECT_TRUE(host.chyby.empty());
    for (const auto& [p, s] : stavyRukou) EXPECT_EQ(hra.stav[p], s) << "item " << int(p);
    EXPECT_EQ(hra.stav[bomba], 9);
    EXPECT_EQ(hra.stav[cistic], 8);
    EXPECT_EQ(hra.stav.mistnost, "ch21");
    // The whole log is compared: the load adds its line to the running log and does not clear it.
    EXPECT_EQ(hrac.log(), (Radky{">> Spuštění hry", ">> Hra nahrána."}));
}

// --- Round trips -------------------------------------------------------------------------------

// Saved in one run, loaded in the next: the same room, states and panes. `bomba` and `cistic`
// stay at 1 and are set to values the panes do not show before the load.
TEST_F(UlozenaHra, AGameSavedInOneRunLoadsInTheNextWithItsRoomStatesAndPanes) {
    struct Hrani {
        const char* mistnost;
        std::initializer_list<std::pair<Predmet, std::int32_t>> stavy;
    };
    const Hrani pripady[] = {
        {"salmo", {{bramborak, 2}}},
        {"pr1", {{dratek, 2}, {sroubovak, 3}}},
        {"ch21", {{klic, 3}, {pacidlo, 3}, {placatice, 3}}},  // the door stands open
        {"vrat", {{pacidlo, 3}, {klic, 2}, {placatice, 2}}},  // the case pried open: the other file
        {"sat2", {{dratek, 3}, {sonda, 2}, {listek, 2}, {kniha, 3}}},
        {"ch10", {{sroubovak, 3}, {multimetr, 2}, {kyselina, 2}, {programator, 2}}},
        {"predsk", {}},
    };
    for (const Hrani& p : pripady) {
        SCOPED_TRACE(p.mistnost);
        // A folder for each case, so a save that wrote nothing could not pass on the slot of the
        // case before.
        DocasnaSlozka s;
        Hrac prvni(data, s.cesta());
        prvni.nova();
        prvni.hraj(p.mistnost, p.stavy);
        prvni.uloz();

        Hrac druhy(data, s.cesta());
        druhy.nova();
        // The second run is first moved out of the start room and given other states, so that
        // agreement with the first run has to come from the files.
        druhy.pis("z");
        druhy.hra.stav[bramborak] = 2;
        druhy.hra.stav[bomba] = 3;
        druhy.hra.stav[cistic] = 0;
        druhy.nacti();

        EXPECT_TRUE(druhy.host.chyby.empty());
        EXPECT_EQ(druhy.hra.stav.mistnost, p.mistnost);
        for (const Predmet i : {bramborak, limonada, klic, pacidlo, placatice, sonda, pribor, zrcadlo, listek,
                                kniha, dratek, pajka, sroubovak, programator, kyselina, koste, kalkulacka,
                                multimetr})
            EXPECT_EQ(druhy.hra.stav[i], prvni.hra.stav[i]) << "item " << int(i);
        // The first run had 1 for both when it saved; 3 and 0 are the values set in this run just
        // before the load.
        EXPECT_EQ(druhy.hra.stav[bomba], 3);
        EXPECT_EQ(druhy.hra.stav[cistic], 0);
        // The log pane is left out of this comparison, because the two runs did different things;
        // only its last line is checked.
        EXPECT_EQ(druhy.hra.okno.Memo1.radky, prvni.hra.okno.Memo1.radky);
        EXPECT_EQ(druhy.hra.okno.Memo2.radky, prvni.hra.okno.Memo2.radky);
        EXPECT_EQ(druhy.hra.okno.Memo3.radky, prvni.hra.okno.Memo3.radky);
        EXPECT_EQ(druhy.hra.okno.Memo5.radky, prvni.hra.okno.Memo5.radky);
        EXPECT_EQ(druhy.log().back(), ">> Hra nahrána.");
    }
}

TEST_F(UlozenaHra, TheBombAndTheCleanerAreNotSaved) {
    hrac.nova();
    hrac.hraj("elm", {{bomba, 2}, {cistic, 2}, {koste, 2}});
    hrac.uloz();
    // All three held 2 when saved and are changed now. After the load only `koste` is back at 2,
    // while the other two keep 1 and 3, and the inventory is built from that mixture: it lists the
    // broom alone.
    hra.stav[bomba] = 1;
    hra.stav[cistic] = 3;
    hra.stav[koste] = 1;
    hrac.nacti();
    EXPECT_EQ(hra.stav[bomba], 1);
    EXPECT_EQ(hra.stav[cistic], 3);
    EXPECT_EQ(hra.stav[koste], 2);
    EXPECT_EQ(hra.okno.Memo3.radky, Radky{"Koště"});
}

// What the room file holds becomes the room code; one that names no room takes the player
// to the start room.
TEST_F(UlozenaHra, TheRoomFileIsReadUpToItsFirstCrOrByte26) {
    struct Pripad {
        // `kod` is the room expected after the load, which differs from the file's text when that
        // text is cut short or names no room.
        std::string predmety, mistnost, kod;
        // Compared with the whole log, not just its end.
        Radky konecLogu;
    };
    const Radky nahrana = {">> Spuštění hry", ">> Hra nahrána."};
    const Radky zmenena = {">> Spuštění hry", ">> Hra nahrána.", ">> Data byla změněna."};
    // A lone LF ends nothing, so "salmo\n" is taken with its LF, matches no room and leads to
    // "predsk", while "salmo\r\n" is cut at the CR and gives "salmo". The match is by exact case,
    // and "uvod" is turned away like an unknown name. The literal with byte 26 is split in two
    // because the escape would otherwise swallow the "c" of "ch21" as a hex digit.
    const Pripad pripady[] = {
        {predmetyRukou, "salmo", "salmo", nahrana},
        {predmetyRukou + std::string(200, '\x05'), "salmo", "salmo", nahrana},  // only 72 bytes count
        {predmetyRukou, "salmo\r\n", "salmo", nahrana},
        {predmetyRukou, "salmo\x1a" "ch21", "salmo", nahrana},
        {predmetyRukou, "salmo\rch21", "salmo", nahrana},
        {predmetyRukou, "", "predsk", zmenena},
        {predmetyRukou, "\r\n", "predsk", zmenena},
        {predmetyRukou, "kuchyne", "predsk", zmenena},
        {predmetyRukou, "Salmo", "predsk", zmenena},
        {predmetyRukou, "salmo\n", "predsk", zmenena},
        {predmetyRukou, "uvod", "predsk", zmenena},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE("room file \"" + p.mistnost + "\", item file of " + std::to_string(p.predmety.size()));
        DocasnaSlozka s;
        s.zapis("save_o.sav", p.predmety);
        s.zapis("save_m.sav", p.mistnost);
        Hrac h(data, s.cesta());
        h.nova();
        h.nacti();
        EXPECT_TRUE(h.host.chyby.empty());
        EXPECT_EQ(h.hra.stav.mistnost, p.kod);
        EXPECT_EQ(h.log(), p.konecLogu);
        // The item states are loaded even when the room code is refused.
        for (const auto& [i, v] : stavyRukou) EXPECT_EQ(h.hra.stav[i], v) << "item " << int(i);
    }
}

// --- When a game is loaded ---------------------------------------------------------------------

TEST_F(UlozenaHra, SavingIsOffInTheIntroAndOnAfterANewGameLoadingAlwaysOn) {
    EXPECT_FALSE(hra.povoleno(Polozka::Uloitstvajchru1));
    EXPECT_TRUE(hra.povoleno(Polozka::Nastuloenouhru1));
    const Radky logPred = hrac.log();
    // Called although the item is disabled: the menu call itself has to refuse, leaving no file
    // and no log line.
    hrac.uloz();
    EXPECT_TRUE(slozka.soubory().empty());
    EXPECT_EQ(hrac.log(), logPred);

    hrac.nova();
    EXPECT_TRUE(hra.povoleno(Polozka::Uloitstvajchru1));
    EXPECT_TRUE(hra.povoleno(Polozka::Nastuloenouhru1));
    hrac.uloz();
    EXPECT_EQ(slozka.soubory(), (std::set<std::string>{"save_o.sav", "save_m.sav"}));

    hra.aktivace();  // the intro reset once the final window gives the focus back
    EXPECT_FALSE(hra.povoleno(Polozka::Uloitstvajchru1));
    EXPECT_TRUE(hra.povoleno(Polozka::Nastuloenouhru1));
}

TEST_F(UlozenaHra, LoadingInTheIntroContinuesTheGameButStartsNone) {
    {
        // The slot comes from another run, which ends with this block, so `hrac` is still in its
        // intro when it loads.
        Hrac jiny(data, slozka.cesta());
        jiny.nova();
        jiny.hraj("salmo", {{bramborak, 2}, {limonada, 2}});
        jiny.uloz();
    }
    const Radky uvod = hrac.log();
    hrac.nacti();
    EXPECT_TRUE(host.chyby.empty());
    EXPECT_EQ(hra.stav.mistnost, "salmo");
    EXPECT_EQ(hra.stav[bramborak], 2);
    // The slot supplies 1 for the key, while the bomb and the cleaner, which have no record, stay
    // at the 0 they hold before any new game.
    EXPECT_EQ(hra.stav[klic], 1);
    EXPECT_EQ(hra.stav[bomba], 0);
    EXPECT_EQ(hra.stav[cistic], 0);
    EXPECT_EQ(hra.stav.pocet_reklam, 0);
    // A load does not mark the game as begun, and that is why saving stays off although the room
    // and the items are there.
    EXPECT_FALSE(hra.stav.rozehrano);
    EXPECT_FALSE(hra.povoleno(Polozka::Uloitstvajchru1));
    EXPECT_FALSE(hra.okno.Memo4VlevoZarovnano);
    Radky ocekavany = uvod;
    ocekavany.push_back(">> Hra nahrána.");
    EXPECT_EQ(hrac.log(), ocekavany);
    EXPECT_EQ(hra.okno.Memo3.radky, (Radky{"Limonáda ZON", "Bramborák"}));

    hrac.pis("v");  // the game goes on
    EXPECT_EQ(hra.stav.mistnost, "predsk");
    // The menu is called directly and not through nova(), so no answer is queued, and the empty
    // list of questions shows that none was put.
    hra.menu(Polozka::Novhra1);  // and the first new game still asks nothing
    EXPECT_TRUE(host.otazky.empty());
    EXPECT_TRUE(hra.stav.rozehrano);
}

TEST_F(UlozenaHra, LoadingAfterTheEndKeepsTheCommandLineReadOnlyAndNewGameOff) {
    hrac.nova();
    hrac.hraj("salmo", {{bramborak, 2}});
    hrac.uloz();
    // The bomb placed in "elm", then the final window closed.
    hrac.hraj("elm", {{bomba, 3}, {koste, 3}});
    // The end of the game is set up by hand: these two flags stand for what the final window
    // leaves behind, and the activation after them is the return of the focus.
    hra.okno.Edit1.readOnly = true;
    hra.okno.Novhra1 = false;
    hra.aktivace();

    hrac.nacti();
    EXPECT_TRUE(host.chyby.empty());
    EXPECT_EQ(hra.stav.mistnost, "salmo");
    // The slot was saved with the broom at 1, so the 3 from "elm" is overwritten. The bomb has no
    // record and keeps its 3 through both the activation and the load.
    EXPECT_EQ(hra.stav[koste], 1);
    EXPECT_EQ(hra.stav[bomba], 3);
    EXPECT_TRUE(hra.okno.Edit1.readOnly);
    EXPECT_FALSE(hra.okno.Novhra1);
    EXPECT_FALSE(hra.povoleno(Polozka::Uloitstvajchru1));
    // Neither the menu nor typing may change anything now, which comparing the full state before
    // and after shows.
    const Snimek pred(hra);
    hra.menu(Polozka::Novhra1);
    hra.napis("v");
    ocekavejBezeZmeny(pred, Snimek(hra));
}

// A room that cannot be entered is no failed load: the loaded game stands, the error box shows,
// and the inventory is not refreshed, as after any room entry that fails.
TEST_F(UlozenaHra, AMissingDescriptionFileStopsTheLoadAfterTheGameIsLoaded) {
    hrac.nova();
    hrac.hraj("salmo", {{bramborak, 2}});
    hrac.uloz();
    // The new game empties the inventory again, so a refresh after the load would be seen: the
    // pancake is back at 2, but the pane must still say that nothing is carried.
    hrac.nova();
    ASSERT_EQ(hra.okno.Memo3.radky, Radky{"Nic u sebe nemáš"});
    data.smaz("salmo");
    hrac.nacti();
    EXPECT_EQ(host.chyby, Radky{"Cannot open file " + data.cesta() + "salmo.dat."});
    EXPECT_EQ(hra.stav.mistnost, "salmo");
    EXPECT_EQ(hra.stav[bramborak], 2);
    EXPECT_EQ(hrac.log(), (Radky{">> Spuštění hry", ">> Hra nahrána."}));
    EXPECT_EQ(hra.okno.Memo3.radky, Radky{"Nic u sebe nemáš"});
}

// --- Failed loads change nothing -----------------------------------------------------------------

TEST_F(UlozenaHra, AFailedLoadLeavesTheWholeGameAsItWas) {
    struct Pripad {
        const char* co;
        // Runs before the player is created, because the path it returns is the one the game is
        // given. It may name a folder that does not exist.
        std::function<std::string(DocasnaSlozka&)> priprav;  // returns the save folder to use
        // The fault to inject during the load; empty where the state of the folder is enough to
        // make it fail.
        saves::Zasah zasah;
        const char* text;
    };
    // Writes a slot that would load, and the cases then spoil one part of it, so the error must
    // come from that part.
    const auto slot = [](DocasnaSlozka& s) {
        s.zapis("save_o.sav", predmetyRukou);
        s.zapis("save_m.sav", "ch21");
        return s.cesta();
    };
    // The cases fail at different depths: at the folder, at opening, reading or closing a file. In
    // the later ones the item states have already been read when the error comes, so a load that
    // applied them as it went would be caught. 71 bytes is one short of the last record.
    const Pripad pripady[] = {
        {"no save folder", [](DocasnaSlozka& s) { return (s / "save").string() + "/"; }, {}, "Invalid filename."},
        {"save is a file", [](DocasnaSlozka& s) { s.zapis("save", "x"); return (s / "save").string() + "/"; },
         {}, "Invalid filename."},
        {"empty folder", [](DocasnaSlozka& s) { return s.cesta(); }, {}, "File not found."},
        {"no item file", [&](DocasnaSlozka& s) { slot(s); fs::remove(s / "save_o.sav"); return s.cesta(); }, {},
         "File not found."},
        {"no room file", [&](DocasnaSlozka& s) { slot(s); fs::remove(s / "save_m.sav"); return s.cesta(); }, {},
         "File not found."},
        {"empty item file", [&](DocasnaSlozka& s) { slot(s); s.zapis("save_o.sav", ""); return s.cesta(); }, {},
         "Read beyond end of file."},
        {"item file of 71 bytes",
         [&](DocasnaSlozka& s) { slot(s); s.zapis("save_o.sav", predmetyRukou.substr(0, 71)); return s.cesta(); },
         {}, "Read beyond end of file."},
        {"item file is a folder",
         [&](DocasnaSlozka& s) { slot(s); fs::remove(s / "save_o.sav"); fs::create_directory(s / "save_o.sav");
                                 return s.cesta(); },
         {}, "File access denied."},
        {"room file unreadable", slot, selze(Krok::cteni, "save_m.sav", EIO), "I/O error 5."},
        {"room file refused", slot, selze(Krok::otevreni, "save_m.sav", EACCES), "File access denied."},
        {"too many files", slot, selze(Krok::otevreni, "save_m.sav", EMFILE), "Too many open files."},
        {"item file fails to close", slot, selze(Krok::zavreni, "save_o.sav", EIO), "I/O error 5."},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        DocasnaSlozka s;
        Hrac h(data, p.priprav(s));
        h.nova();
        // Room and states are chosen to differ from the slot, which has "ch21", pancake 1 and
        // lemonade 2, so that even a partly applied load shows.
        h.hraj("salmo", {{bramborak, 2}, {limonada, 3}, {bomba, 0}});
        h.pis("s");  // a real command: adverts drawn, log written
        // Left on the command line without being submitted; a failed load must not clear it.
        h.hra.napis("rozepsano");
        const Snimek pred(h.hra);
        {
            // The fault lasts for the load alone and is lifted before the checks.
            Zasah z(p.zasah);
            h.nacti();
        }
        EXPECT_EQ(h.host.chyby, Radky{p.text});
        ocekavejBezeZmeny(pred, Snimek(h.hra));
    }
}

// A save file that is no regular file is refused at once, not waited on (a FIFO with no writer)
// nor read without end (a device): one error box, and the game as it was.
TEST_F(UlozenaHra, ASaveFileThatIsNoRegularFileIsOneErrorBox) {
    enum class Co { fifo, slozka, odkaz };
    struct Pripad {
        const char* soubor;
        Co co;
        const char* cil;  // for a link
    };
    // Both files take each kind, as either could be the one that blocks. A link to /dev/null would
    // read as an empty file, and one to /dev/zero never yields a CR or byte 26; all of them must
    // be refused with the same message, before any content counts.
    const Pripad pripady[] = {
        {"save_o.sav", Co::fifo, ""},          {"save_m.sav", Co::fifo, ""},
        {"save_o.sav", Co::odkaz, "/dev/zero"}, {"save_m.sav", Co::odkaz, "/dev/zero"},
        {"save_o.sav", Co::odkaz, "/dev/null"}, {"save_m.sav", Co::odkaz, "/dev/null"},
        {"save_o.sav", Co::slozka, ""},        {"save_m.sav", Co::slozka, ""},
        {"save_m.sav", Co::odkaz, "/tmp"},
    };
    // A FIFO that blocks the load would otherwise hang the test run.
    ::alarm(60);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.soubor) + (p.co == Co::fifo ? " a FIFO" : p.co == Co::slozka ? " a folder" : " a link to ") +
                     p.cil);
        DocasnaSlozka s;
        s.zapis("save_o.sav", predmetyRukou);
        s.zapis("save_m.sav", "ch21");
        const fs::path f = s / p.soubor;
        // The name has to be free first, since neither a FIFO nor a link can be made over an
        // existing file.
        fs::remove(f);
        switch (p.co) {
            case Co::fifo: ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); break;
            case Co::slozka: fs::create_directory(f); break;
            case Co::odkaz: fs::create_symlink(p.cil, f); break;
        }
        Hrac h(data, s.cesta());
        h.nova();
        h.hraj("salmo", {{bramborak, 2}});
        // Taken in "salmo" with the pancake at 2, whereas the intact file of the slot holds "ch21"
        // or pancake 1.
        const Snimek pred(h.hra);
        h.nacti();
        EXPECT_EQ(h.host.chyby, Radky{"File access denied."});
        ocekavejBezeZmeny(pred, Snimek(h.hra));
    }
    ::alarm(0);
}

// Bytes read by this process so far, when the system tells.
std::optional<long long> precteno() {
    // The file holds pairs of a name and a number, such as "rchar: 1234". That counter adds up
    // what read calls returned, whether or not the disk was touched, so cached pages count too.
    // Reading it adds a little to it as well.
    std::ifstream io("/proc/self/io");
    std::string klic;
    long long n;
    while (io >> klic >> n)
        if (klic == "rchar:") return n;
    return std::nullopt;
}

// A save file of a gigabyte (sparse, so cheap to make) loads by reading its first bytes only:
// what a load reads does not grow with the file.
TEST_F(UlozenaHra, ASaveFileOfAGigabyteIsReadOnlyAsFarAsTheSlotGoes) {
    constexpr std::uintmax_t gigabajt = 1ull << 30;
    struct Pripad {
        const char* co;
        const char* soubor;
        std::string zacatek;  // the bytes before the zeros
        std::string kod;
        Radky log;
    };
    const Radky nahrana = {">> Spuštění hry", ">> Hra nahrána."};
    const Radky zmenena = {">> Spuštění hry", ">> Hra nahrána.", ">> Data byla změněna."};
    const Pripad pripady[] = {
        {"item file", "save_o.sav", predmetyRukou, "ch21", nahrana},
        {"room file ending in CR LF", "save_m.sav", "ch21\r\n", "ch21", nahrana},
        {"room file with no end", "save_m.sav", "ch21", "predsk", zmenena},  // "ch21" and 60 zero bytes
    };
    ASSERT_TRUE(precteno()) << "no /proc/self/io to count the bytes read";
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        DocasnaSlozka s;
        s.zapis("save_o.sav", predmetyRukou);
        s.zapis("save_m.sav", "ch21");
        // Rewrites one file of a complete slot, which the resize then extends with zeros to the
        // full gigabyte.
        s.zapis(p.soubor, p.zacatek);
        fs::resize_file(s / p.soubor, gigabajt);
        Hrac h(data, s.cesta());
        h.nova();
        // Counting starts after the new game, so the data files read until then are not charged to
        // the load.
        const long long pred = *precteno();
        h.nacti();
        const long long bajtu = *precteno() - pred;
        EXPECT_TRUE(h.host.chyby.empty());
        EXPECT_EQ(h.hra.stav.mistnost, p.kod);
        EXPECT_EQ(h.log(), p.log);
        for (const auto& [i, v] : stavyRukou) EXPECT_EQ(h.hra.stav[i], v) << "item " << int(i);
        // The limit is 1,048,576 bytes, a 1024th of the file. That leaves ample room for the
        // description of the entered room and for reading the counter, yet reading the whole file
        // would go far beyond it.
        EXPECT_LT(bajtu, 1 << 20) << "bytes read by the load";
    }
}

// --- Failed saves keep the slot ----------------------------------------------------------------------

// The slot every failed save below must leave loadable: "salmo" with the potato pancake carried.
void ulozPredchozi(Hrac& h) {
    h.nova();
    // This command leads from the start room to "salmo", and "v" below leads back.
    h.pis("z");
    h.hra.stav[bramborak] = 2;
    h.uloz();
    // ASSERT_ returns from the function it stands in, so the helper has to return void.
    ASSERT_TRUE(h.host.chyby.empty());
    h.pis("v");
    // After the save the running game moves on to 3 and 3, so the old slot (pancake 2, lemonade 1)
    // can be told from anything a failed save might have written.
    h.hra.stav[bramborak] = 3;
    h.hra.stav[limonada] = 3;
}

void ocekavejPredchozi(Hrac& h) {
    // Drops the box left by the failed save, so that the check below sees errors of this load
    // only.
    h.host.chyby.clear();
    h.nacti();
    EXPECT_TRUE(h.host.chyby.empty());
    EXPECT_EQ(h.hra.stav.mistnost, "salmo");
    EXPECT_EQ(h.hra.stav[bramborak], 2);
    EXPECT_EQ(h.hra.stav[limonada], 1);
    EXPECT_EQ(h.hra.okno.Memo3.radky, Radky{"Bramborák"});
    EXPECT_EQ(h.log().back(), ">> Hra nahrána.");
}

// Saves and expects the error box with `text` and no log line.
void ocekavejNeulozeno(Hrac& h, const char* text) {
    // A copy is needed: log() returns a reference, and comparing it after the save would compare
    // the log with itself.
    const Radky log = h.log();
    h.uloz();
    // Expects no earlier box in the list, as the whole list is compared with this one message.
    EXPECT_EQ(h.host.chyby, Radky{text});
    EXPECT_EQ(h.log(), log);
}

TEST_F(UlozenaHra, SavingWithNoSaveFolderCreatesNothing) {
    // The name is only formed here; the save must report the missing folder and not make it.
    const fs::path chybi = slozka / "save";
    Hrac h(data, chybi.string() + "/");
    h.nova();
    ocekavejNeulozeno(h, "Invalid filename.");
    EXPECT_FALSE(fs::exists(chybi));
    EXPECT_TRUE(slozka.soubory().empty());
}

TEST_F(UlozenaHra, AFailureInTheMiddleOfWritingKeepsTheSlot) {
    ulozPredchozi(hrac);
    {
        // The data goes to a temporary name first, so an error here comes before either file of
        // the slot is replaced. The block ends the fault, and the load that follows runs without
        // it.
        Zasah z(selze(Krok::zapis, "save_m.sav.tmp", EIO));  // the item file is written by then
        ocekavejNeulozeno(hrac, "I/O error 5.");
    }
    ocekavejPredchozi(hrac);
}

TEST_F(UlozenaHra, ACrashBetweenTheRenamesLeavesTheNewGameWhole) {
    ulozPredchozi(hrac);
    hrac.pis("s");  // "vchod", with the lemonade and the pancake used up
    // The crash is set at the step that moves the room file into place. The next load must not
    // pair the new items with the old room "salmo": it has to give "vchod" and both states at 3,
    // all from the interrupted save.
    ASSERT_TRUE(spadni([](const saves::Udalost& u) { return u.krok == Krok::presunMistnosti; },
                       [&] { hrac.uloz(); }));
    hrac.pis("j");
    // Changed in the running game so that the 3 checked below can only come from the load.
    hra.stav[limonada] = 1;
    hrac.nacti();
    EXPECT_TRUE(host.chyby.empty());
    EXPECT_EQ(hra.stav.mistnost, "vchod");
    EXPECT_EQ(hra.stav[limonada], 3);
    EXPECT_EQ(hra.stav[bramborak], 3);
}

TEST_F(UlozenaHra, SavingIntoAReadOnlyFolderKeepsTheSlot) {
    DocasnaSlozka s(64);
    Hrac h(data, s.cesta());
    ulozPredchozi(h);
    // Comes after the first save, which needs a writable folder. Where the mode cannot be enforced
    // the test is skipped, as the save would simply succeed.
    if (!s.jenProCteni())
        GTEST_SKIP() << "cannot make the folder read-only: " << (s.proc().empty() ? "root ignores modes" : s.proc());
    ocekavejNeulozeno(h, "File access denied.");
    ocekavejPredchozi(h);  // loading writes nothing
}

TEST_F(UlozenaHra, SavingToAFullDiskKeepsTheSlot) {
    DocasnaSlozka s(64);
    if (!s.tmpfs()) GTEST_SKIP() << s.proc();
    Hrac h(data, s.cesta());
    // The slot must be in place before the disk is filled, or there would be nothing to keep.
    ulozPredchozi(h);
    s.zaplnit();
    ocekavejNeulozeno(h, "Disk full.");
    // Besides the slot only the filler is there: the failed save has removed its temporary files.
    EXPECT_EQ(s.soubory(), (std::set<std::string>{"save_o.sav", "save_m.sav", "vypln"}));
    ocekavejPredchozi(h);
}

TEST_F(UlozenaHra, WithNoFileDescriptorLeftNeitherSaveNorLoadHarmsAnything) {
    ulozPredchozi(hrac);
    hrac.pis("s");
    const Radky log = hrac.log();
    bool vycerpano;
    // Optional because a snapshot cannot be built without a game, and these are filled inside the
    // block but compared after it.
    std::optional<Snimek> pred, po;
    {
        BezDeskriptoru plno;
        // Only noted here. The checks wait until the block has given the descriptors back, so that
        // a failure can be reported normally.
        vycerpano = plno.vycerpano();
        hrac.uloz();
        // Taken between the two calls: the log check below covers the save, and the comparison of
        // `pred` with `po` covers the load.
        pred.emplace(hra);
        hrac.nacti();
        po.emplace(hra);
    }
    ASSERT_TRUE(vycerpano);
    EXPECT_EQ(host.chyby, (Radky{"Too many open files.", "Too many open files."}));
    EXPECT_EQ(pred->okno.Memo4.radky, log);
    ocekavejBezeZmeny(*pred, *po);
    // With descriptors available again the old slot loads, so the refused save did not touch it.
    ocekavejPredchozi(hrac);
}

}  // namespace
}  // namespace kravalon::test
