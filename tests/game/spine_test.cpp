// The spine of the game: start-up, new game, room entry, the dispatcher, movement, adverts.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "docasna_data.h"
#include "fake_host.h"
#include "game/text.h"

namespace kravalon::test {
namespace {

using Radky = std::vector<std::string>;

// A started game on a throw-away data folder.
struct Hra_ : ::testing::Test {
    // The order of these members matters: hra is built from host and from the folder's path, so
    // both must exist before it and outlive it.
    DocasnaData data;
    FakeHost host;
    Hra hra{host, data.cesta(), data.cesta()};
    // Every test therefore begins in the intro, where typed commands are ignored; a test that
    // needs a running game calls nova() first.
    void SetUp() override { hra.aktivace(); }
    // napis replaces the whole line instead of adding to it, so text left over from an earlier
    // command doesn't mix with the new one.
    void pis(std::string_view radek) {
        hra.napis(radek);
        hra.Edit1KeyPress(U'\r');
    }
    // Goes through the menu, so it does nothing while the item is disabled, and during a game it
    // asks a question that host.odpovedi must answer.
    void nova() { hra.menu(Polozka::Novhra1); }
    // Returns the live pane, not a copy. A test that compares before and after has to store the
    // result in a Radky of its own.
    const Radky& log() const { return hra.okno.Memo4.radky; }
};

// --- Start-up and the intro --------------------------------------------------------------

TEST_F(Hra_, StartsInTheIntroWithTheInitialPanes) {
    EXPECT_EQ(hra.stav.mistnost, "uvod");
    EXPECT_FALSE(hra.stav.rozehrano);
    EXPECT_EQ(hra.stav.pocet_reklam, 0);
    // Before a new game every item is at 0, neither lying nor carried; a new game sets them to 1.
    for (auto s : hra.stav.predmety) EXPECT_EQ(s, 0);
    EXPECT_FALSE(hra.okno.Uloitstvajchru1);
    EXPECT_TRUE(hra.okno.Novhra1);
    EXPECT_FALSE(hra.okno.Memo4VlevoZarovnano);
    EXPECT_EQ(hra.okno.Memo1.radky.front(), "Vítá Vás hra Kravalon.");
    EXPECT_EQ(hra.okno.Memo1.radky.back(), "Přeji příjemnou zábavu.");
    EXPECT_EQ(hra.okno.Memo1.radky.size(), 9u);
    EXPECT_EQ(hra.okno.Memo2.radky, Radky{"Nevidíš nic"});
    EXPECT_EQ(hra.okno.Memo3.radky, Radky{"Nic u sebe nemáš"});
    // The About test relies on this length: the first line logged after the intro text has index
    // 13.
    ASSERT_EQ(log().size(), 13u);
    EXPECT_EQ(log()[0], "Navštivte tyto stránky.");
    EXPECT_EQ(log()[10], " ");
    EXPECT_TRUE(hra.okno.Memo5.radky.empty());
    EXPECT_EQ(hra.okno.Memo6.radky, Radky{std::string(reklamy[8])});
}

TEST_F(Hra_, TheIntroIgnoresEveryCommand) {
    const Okno pred = hra.okno;
    // Comparing the generator's state proves that no advert was drawn, which the pane alone could
    // not: a draw may pick the same advert again.
    const std::uint32_t semeno = hra.semeno;
    pis("s");
    EXPECT_EQ(hra.okno.Edit1.text, "s");
    EXPECT_EQ(hra.okno.Memo6.radky, pred.Memo6.radky);
    EXPECT_EQ(log(), pred.Memo4.radky);
    EXPECT_EQ(hra.semeno, semeno);
    EXPECT_EQ(hra.stav.mistnost, "uvod");
}

// --- New game --------------------------------------------------------------------------

TEST_F(Hra_, TheFirstNewGameAsksNothing) {
    hra.napis("rozepsano");
    nova();
    EXPECT_TRUE(host.otazky.empty());
    EXPECT_EQ(hra.stav.mistnost, "predsk");
    EXPECT_TRUE(hra.stav.rozehrano);
    // This is the bound for the advert draws. It stays 0 until a new game sets it.
    EXPECT_EQ(hra.stav.pocet_reklam, 8);
    for (auto s : hra.stav.predmety) EXPECT_EQ(s, 1);
    EXPECT_EQ(log(), Radky{">> Spuštění hry"});
    EXPECT_TRUE(hra.okno.Memo4VlevoZarovnano);
    EXPECT_TRUE(hra.okno.Uloitstvajchru1);
    EXPECT_EQ(hra.okno.Memo1.radky, Radky{"predsk"});
    EXPECT_EQ(hra.okno.Memo5.radky, (Radky{"Sever", "Západ"}));
    EXPECT_EQ(hra.okno.Memo2.radky, Radky{"Nevidíš nic"});
    EXPECT_EQ(hra.okno.Memo3.radky, Radky{"Nic u sebe nemáš"});
    EXPECT_EQ(hra.okno.Edit1.text, "rozepsano");  // the command line keeps its text
    EXPECT_EQ(hra.okno.Memo6.radky, Radky{std::string(reklamy[8])});  // nor is the advert touched
}

TEST_F(Hra_, ASecondNewGameAsksAndYesStartsAgain) {
    nova();
    pis("z");
    // Moves the game away from its starting state in room, item and log, so that the checks below
    // can tell a real restart from one that did nothing.
    pis("seber bramborak");
    ASSERT_EQ(hra.stav.mistnost, "salmo");
    host.odpovedi = {true};
    nova();
    EXPECT_EQ(host.otazky, Radky{"Opravdu chcete začít novou hru ?"});
    EXPECT_EQ(hra.stav.mistnost, "predsk");
    EXPECT_EQ(hra.stav[bramborak], 1);
    EXPECT_EQ(log(), Radky{">> Spuštění hry"});
    EXPECT_TRUE(hra.stav.rozehrano);
}

TEST_F(Hra_, NoToTheSecondNewGameChangesNothingButEnablesSaving) {
    nova();
    pis("z");
    const Stav stav = hra.stav;
    const Radky logPred = log();
    // Switched off by hand: saving is already enabled during a game, so otherwise the last check
    // would pass even if the menu did nothing.
    hra.okno.Uloitstvajchru1 = false;
    host.odpovedi = {false};
    nova();
    EXPECT_EQ(host.otazky.size(), 1u);
    EXPECT_EQ(hra.stav.mistnost, stav.mistnost);
    EXPECT_EQ(hra.stav.predmety, stav.predmety);
    EXPECT_EQ(log(), logPred);
    EXPECT_TRUE(hra.okno.Uloitstvajchru1);
}

// The question depends on rozehrano, which the return to the intro clears, so the game left behind
// is dropped without asking.
TEST_F(Hra_, AnIntroResetMakesTheNextNewGameAskNothing) {
    nova();
    hra.aktivace();
    EXPECT_EQ(hra.stav.mistnost, "uvod");
    EXPECT_FALSE(hra.stav.rozehrano);
    EXPECT_FALSE(hra.okno.Uloitstvajchru1);
    nova();
    EXPECT_TRUE(host.otazky.empty());
}

// Pins the order of steps in a new game. The advert bound and the room code are set before the
// description is read; the item reset, the cleared log, rozehrano and the save item come after it
// and are skipped when the file can't be opened.
TEST_F(Hra_, AMissingStartRoomEndsTheNewGameAtTheRoomDispatch) {
    nova();
    pis("z");  // salmo
    hra.stav[bramborak] = 2;
    // Back to the intro so that the next new game asks nothing. This leaves the items alone, so
    // the 2 set above is still there to show whether the reset was reached.
    hra.aktivace();
    data.smaz("predsk");
    const Okno pred = hra.okno;
    nova();
    EXPECT_EQ(host.chyby, Radky{"Cannot open file " + data.cesta() + "predsk.dat."});
    EXPECT_EQ(hra.stav.pocet_reklam, 8);
    EXPECT_EQ(hra.stav.mistnost, "predsk");
    EXPECT_EQ(hra.stav[bramborak], 2);  // not reset
    EXPECT_FALSE(hra.stav.rozehrano);
    EXPECT_FALSE(hra.okno.Uloitstvajchru1);
    EXPECT_EQ(log(), pred.Memo4.radky);
    EXPECT_TRUE(hra.okno.Memo1.radky.empty());
    // The start room clears its exits and visible items only after loading its file.
    EXPECT_EQ(hra.okno.Memo5.radky, pred.Memo5.radky);
    EXPECT_EQ(hra.okno.Memo2.radky, pred.Memo2.radky);
}

// --- Quitting --------------------------------------------------------------------------

TEST_F(Hra_, TypedKonecClosesWithoutAskingAfterFinishingTheCommand) {
    nova();
    const Radky reklama = hra.okno.Memo6.radky;
    pis("konec");
    EXPECT_TRUE(host.zavreno);
    EXPECT_TRUE(host.otazky.empty());
    // Closing does not cut the command short: the dispatcher still runs to its end, where it
    // empties the line.
    EXPECT_TRUE(hra.okno.Edit1.text.empty());
}

// The word must be the whole line, as with directions; a trailing blank makes it an unknown
// command.
TEST_F(Hra_, KonecWithABlankIsNoCommand) {
    nova();
    pis("konec ");
    EXPECT_FALSE(host.zavreno);
}

TEST_F(Hra_, MenuKonecAsks) {
    // The answers are used up in order: the first click gets no, the second yes.
    host.odpovedi = {false, true};
    hra.menu(Polozka::Konec1);
    EXPECT_FALSE(host.zavreno);
    hra.menu(Polozka::Konec1);
    EXPECT_TRUE(host.zavreno);
    // Round brackets make this two copies of the one question, one for each click.
    EXPECT_EQ(host.otazky, Radky(2, "Opravdu chcete ukončit hru Kravalon ?"));
}

// --- Rooms -----------------------------------------------------------------------------

// The exits pane of every room, in the order listed.
const std::map<std::string, Radky> vychody = {
    {"predsk", {"Sever", "Západ"}},
    {"salmo", {"Východ"}},
    {"vchod", {"Sever", "Jih"}},
    {"kr1", {"Jih", "Východ", "Západ", "Nahoru"}},
    {"ch1", {"Sever", "Jih", "Východ", "Západ"}},
    {"ch2", {"Západ"}},
    {"wc1", {"Jih"}},
    {"ch3", {"Východ", "Západ"}},
    {"vrat", {"Sever"}},
    {"ch4", {"Sever", "Jih", "Východ", "Nahoru"}},
    {"sat1", {"Sever", "Východ"}},
    {"sat2", {"Západ"}},
    {"kr2", {"Sever", "Jih", "Východ", "Západ"}},
    {"ch5", {"Východ", "Západ"}},
    {"ch6", {"Východ", "Západ"}},
    {"ch7", {"Sever", "Jih", "Východ"}},
    {"jidelna", {"Sever"}},
    {"um", {"Jih"}},
    {"ch8", {"Sever", "Jih"}},
    {"ch9", {"Sever", "Jih", "Nahoru"}},
    {"ch10", {"Sever", "Jih"}},
    {"ch11", {"Sever", "Jih", "Nahoru"}},
    {"ch12", {"Jih", "Východ"}},
    {"k1", {"Západ"}},
    {"kr3", {"Východ", "Západ", "Dolů"}},
    {"ch13", {"Jih", "Východ", "Západ"}},
    {"ch14", {"Západ"}},
    {"pr1", {"Sever", "Západ"}},
    {"pr2", {"Východ", "Západ"}},
    {"pr3", {"Východ"}},
    {"ch15", {"Východ", "Západ"}},
    {"ch16", {"Sever", "Východ", "Dolů"}},
    {"ch17", {"Jih", "Západ"}},
    {"ch18", {"Jih", "Východ", "Západ"}},
    {"ch19", {"Jih", "Východ"}},
    {"mit", {"Sever", "Východ", "Západ"}},
    {"ate", {"Sever", "Západ"}},
    {"elm", {"Východ"}},
    {"satna", {"Západ"}},
    {"ch21", {"Sever", "Jih", "Dolů"}},
    {"sborovna", {"Západ"}},
    {"ch20", {"Sever"}},
    {"ch22", {"Sever", "Jih", "Západ"}},
    {"trida", {"Východ"}},
    {"ch23", {"Sever", "Jih", "Dolů"}},
    {"ch24", {"Jih", "Západ"}},
    {"k2", {"Východ"}},
};

TEST_F(Hra_, EveryRoomEnteredByItsCodeShowsItsFileAndExits) {
    nova();
    ASSERT_EQ(vychody.size(), 47u);
    for (const auto& [kod, ocekavane] : vychody) {
        SCOPED_TRACE(kod);
        // The extra line gives the log a known last entry, so a room entry that cleared the log or
        // wrote to it would show in the comparison.
        hra.okno.Memo4.add("x");
        const Radky logPred = log();
        const Radky inventarPred = hra.okno.Memo3.radky;
        const auto stavPred = hra.stav.predmety;
        // Entering by code bypasses the walk: no message, no advert and no change to items. The
        // tests below use it to put the player in a room without side effects.
        ASSERT_TRUE(hra.mistnost(kod));
        EXPECT_EQ(hra.stav.mistnost, kod);
        EXPECT_EQ(hra.okno.Memo5.radky, ocekavane);
        const std::string soubor = kod == "sat2" ? "sat2" : kod;  // sonda is 1
        // Each test description holds its own file name as its one line, so the pane tells which
        // file was read.
        EXPECT_EQ(hra.okno.Memo1.radky, Radky{soubor});
        EXPECT_EQ(log(), logPred);
        EXPECT_EQ(hra.okno.Memo3.radky, inventarPred);
        EXPECT_EQ(hra.stav.predmety, stavPred);
        // Entering again gives the same panes: nothing is doubled.
        const Okno jednou = hra.okno;
        // The panes must be emptied before they are filled, or the second entry would show the
        // description, items and exits twice.
        hra.mistnost(kod);
        EXPECT_EQ(hra.okno.Memo1.radky, jednou.Memo1.radky);
        EXPECT_EQ(hra.okno.Memo2.radky, jednou.Memo2.radky);
        EXPECT_EQ(hra.okno.Memo5.radky, jednou.Memo5.radky);
    }
    // The intro is a state of the game but not a room that can be entered, and codes are compared
    // with regard to case.
    EXPECT_FALSE(hra.mistnost("uvod"));
    EXPECT_FALSE(hra.mistnost("Predsk"));
}

struct VolbaSouboru {
    std::string kod;
    Predmet predmet;
    std::int32_t hodnota;
    std::string soubor;
};

// The two rooms choose in opposite ways. In vrat a single value, 3, brings the other file, while
// in sat2 a single value, 1, keeps the plain one and 0, 2 and 3 all bring sat21. Every state from
// 0 to 3 is tried in both.
TEST_F(Hra_, TwoRoomsChooseTheirFileByOneItemState) {
    const VolbaSouboru pripady[] = {
        {"vrat", pacidlo, 0, "vrat"}, {"vrat", pacidlo, 1, "vrat"}, {"vrat", pacidlo, 2, "vrat"},
        {"vrat", pacidlo, 3, "vrat1"}, {"sat2", sonda, 0, "sat21"}, {"sat2", sonda, 1, "sat2"},
        {"sat2", sonda, 2, "sat21"}, {"sat2", sonda, 3, "sat21"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kod + " " + std::to_string(p.hodnota));
        hra.stav[p.predmet] = p.hodnota;
        hra.mistnost(p.kod);
        EXPECT_EQ(hra.okno.Memo1.radky, Radky{p.soubor});
    }
}

TEST_F(Hra_, TheDoorOfCh21ShowsAsAnExitOnlyWhenUnlocked) {
    // Runs through all four states; 1 and 2, the key lying and carried, still leave the door
    // closed.
    for (std::int32_t k = 0; k <= 3; ++k) {
        hra.stav[klic] = k;
        hra.mistnost("ch21");
        EXPECT_EQ(hra.okno.Memo5.radky,
                  (k == 3 ? Radky{"Sever", "Jih", "Východ", "Dolů"} : Radky{"Sever", "Jih", "Dolů"}));
    }
}

TEST_F(Hra_, DescriptionFilesAcceptEveryLineEndAndWindows1250) {
    // CR LF, a bare LF and a bare CR each end one line. A CR LF pair must count once: the single
    // empty line expected here comes from two pairs in a row after "d".
    data.zapis("kr2", "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\nb\nc\rd\r\n\r\ne");
    hra.mistnost("kr2");
    EXPECT_EQ(hra.okno.Memo1.radky, (Radky{"Příliš žluťoučký kůň", "b", "c", "d", "", "e"}));
}

// An empty file opens normally, so the walk finishes with its exits and message. That sets it
// apart from a missing file, which stops the walk.
TEST_F(Hra_, AnEmptyDescriptionFileIsNoError) {
    nova();
    data.zapis("salmo", "");
    pis("z");
    EXPECT_TRUE(host.chyby.empty());
    EXPECT_EQ(hra.stav.mistnost, "salmo");
    EXPECT_TRUE(hra.okno.Memo1.radky.empty());
    EXPECT_EQ(hra.okno.Memo5.radky, Radky{"Východ"});
    EXPECT_EQ(log().back(), ">> Jdeš na západ");
}

// The walk sets the room code and empties the description and the exits before it opens the file.
// A failure then skips what follows: filling the exits, the walking message and clearing the
// command line. The player is left in the new room and can still walk on.
TEST_F(Hra_, AMissingDescriptionFileEndsTheWalkInTheNewRoom) {
    nova();
    pis("s");  // vchod
    data.smaz("kr1");
    const Radky logPred = log();
    const Radky reklamaPred = hra.okno.Memo6.radky;
    pis("s");
    EXPECT_EQ(host.chyby, Radky{"Cannot open file " + data.cesta() + "kr1.dat."});
    EXPECT_EQ(hra.stav.mistnost, "kr1");
    EXPECT_TRUE(hra.okno.Memo1.radky.empty());
    // Unlike the start room, this one clears its exits before loading, so the old room's exits
    // don't remain.
    EXPECT_TRUE(hra.okno.Memo5.radky.empty());
    EXPECT_EQ(hra.okno.Memo2.radky, Radky{"Nevidíš nic"});
    EXPECT_EQ(log(), logPred);              // no walking message
    EXPECT_EQ(hra.okno.Edit1.text, "s");    // the command line keeps the typed word
    // The way out works although the exits pane is empty: movement follows the room code, not what
    // the pane shows.
    pis("j");
    EXPECT_EQ(hra.stav.mistnost, "vchod");
    EXPECT_EQ(log().back(), ">> Jdeš na jih");
}

TEST_F(Hra_, AMissingFileShowsTheNewRoomsItemsButNoRefreshOfTheInventory) {
    nova();
    data.smaz("salmo");
    hra.stav[bramborak] = 2;  // changed behind the panes' back: only a refresh would show it
    pis("z");
    EXPECT_EQ(hra.stav.mistnost, "salmo");
    EXPECT_EQ(hra.okno.Memo2.radky, Radky{"Limonáda ZON"});
    // The pancake is already at 2, so a refreshed inventory would list it. The old text shows that
    // the failed entry ended before that step.
    EXPECT_EQ(hra.okno.Memo3.radky, Radky{"Nic u sebe nemáš"});
}

// --- Room dispatch ---------------------------------------------------------------------

TEST_F(Hra_, TheRoomDispatchEntersTheStartRoomForAnUnknownCode) {
    for (const char* kod : {"uvod", "", "Predsk", "predsk ", "xyz"}) {
        SCOPED_TRACE(kod);
        hra.stav.mistnost = kod;
        // The log is emptied for each code, so the message must come from this very dispatch and
        // appear once.
        hra.okno.Memo4.clear();
        hra.spusteni();
        EXPECT_EQ(hra.stav.mistnost, "predsk");
        EXPECT_EQ(log(), Radky{">> Data byla změněna."});
    }
    // A known code is entered as it is, without the message.
    hra.stav.mistnost = "ch17";
    hra.okno.Memo4.clear();
    hra.spusteni();
    EXPECT_EQ(hra.stav.mistnost, "ch17");
    EXPECT_TRUE(log().empty());
}

// Closing About runs the room dispatch and then the command line. The intro has no room of its
// own, so the dispatch falls back to predsk with the message, and the waiting "s" then walks north
// to vchod. None of the new-game steps happen: items, rozehrano and the save item keep their intro
// values.
TEST_F(Hra_, AboutInTheIntroEntersTheStartRoomWithoutAReset) {
    pis("s");  // typed in the intro: kept, then run after the About window closes
    hra.menu(Polozka::About1);
    EXPECT_EQ(host.okna, std::vector<Vedlejsi>{Vedlejsi::about});
    EXPECT_EQ(hra.stav.mistnost, "vchod");
    EXPECT_EQ(log()[13], ">> Data byla změněna.");
    EXPECT_EQ(log()[14], ">> Jdeš na sever");
    EXPECT_FALSE(hra.stav.rozehrano);
    EXPECT_FALSE(hra.okno.Uloitstvajchru1);
    for (auto s : hra.stav.predmety) EXPECT_EQ(s, 0);
    // With the bound still 0 every draw gives 0, which matches the first try, so the first advert
    // is shown.
    EXPECT_EQ(hra.okno.Memo6.radky, Radky{std::string(reklamy[0])});
    pis("j");
    pis("z");
    EXPECT_EQ(hra.okno.Memo2.radky, Radky{"Nevidíš nic"});  // nothing lies around before a new game
}

TEST_F(Hra_, AboutDuringAGameRunsTheTypedCommand) {
    nova();
    // The text is left without Enter; closing the window is what runs it.
    hra.napis("s");
    hra.menu(Polozka::About1);
    EXPECT_EQ(hra.stav.mistnost, "vchod");
    EXPECT_EQ(log().back(), ">> Jdeš na sever");
    EXPECT_TRUE(hra.okno.Edit1.text.empty());
}

// These three windows, unlike About, do not run the room dispatch or the command line when they
// close, so the log gains nothing.
TEST_F(Hra_, ModalSideWindowsLeaveTheGameAsItWas) {
    nova();
    pis("s");
    const Stav stav = hra.stav;
    const Radky logPred = log();
    for (Polozka p : {Polozka::napov, Polozka::Pbh1, Polozka::Pkazy1}) hra.menu(p);
    EXPECT_EQ(host.okna, (std::vector<Vedlejsi>{Vedlejsi::napoveda, Vedlejsi::pribeh, Vedlejsi::prikazy}));
    EXPECT_EQ(hra.stav.mistnost, stav.mistnost);
    EXPECT_EQ(hra.stav.rozehrano, stav.rozehrano);
    EXPECT_TRUE(hra.okno.Uloitstvajchru1);
    EXPECT_EQ(log(), logPred);
}

// The disabled flag is checked by the menu itself, so a call that doesn't come from a visible menu
// is refused too.
TEST_F(Hra_, ADisabledMenuItemDoesNothing) {
    hra.okno.Novhra1 = false;
    hra.menu(Polozka::Novhra1);
    EXPECT_EQ(hra.stav.mistnost, "uvod");
    EXPECT_FALSE(hra.povoleno(Polozka::Uloitstvajchru1));  // disabled in the intro
    EXPECT_TRUE(hra.povoleno(Polozka::Nastuloenouhru1));
}

// --- Command dispatch ------------------------------------------------------------------

TEST_F(Hra_, AnyCommandLineIsSafeInput) {
    nova();
    // The player stands in vchod, which has exits north and south. The near misses of "s", "j" and
    // "sever" below would therefore move the player if the comparison were loose.
    pis("s");
    const std::string dlouhy(100000, 'x');
    // The explicit length keeps the NUL in the "s\0" case; without it the string would end at the
    // NUL and be a valid "s".
    const std::string pripady[] = {
        "",  "   ", dlouhy, std::string("s\0", 2), "\x01\x02\x1b[2J\x7f", "\xff\xfe\xc3", "\xc3\x28 s",
        "s\xe2\x82", "žluťoučký", "😀", "seber", "zkoumej", "Sever", " s", "s ", "sever\n",
        std::string(100000, 'j'), "\xed\xa0\x80",
    };
    for (const std::string& radek : pripady) {
        // Cut to 20 bytes, so that a failure on one of the very long lines stays readable.
        SCOPED_TRACE(radek.substr(0, 20));
        const Radky logPred = log();
        pis(radek);
        EXPECT_EQ(hra.stav.mistnost, "vchod");
        EXPECT_EQ(log(), logPred);
        // An unknown command is still a finished command: the line is emptied and one advert is
        // shown.
        EXPECT_TRUE(hra.okno.Edit1.text.empty());
        EXPECT_EQ(hra.okno.Memo6.radky.size(), 1u);
    }
    EXPECT_TRUE(host.chyby.empty());
}

TEST_F(Hra_, TheCommandLineNeverHoldsBrokenUtf8) {
    // The literal is split because "b" is also a hexadecimal digit and would otherwise be read as
    // part of the escape before it. Each broken byte, the unfinished sequence at the end included,
    // becomes one replacement character.
    hra.napis("a\xff" "b\xc3");
    EXPECT_EQ(hra.okno.Edit1.text, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

// Read-only guards the text, not the Enter key, so the "s" typed earlier still runs.
TEST_F(Hra_, AReadOnlyCommandLineRefusesTypingButEnterStillRuns) {
    nova();
    hra.napis("s");
    hra.okno.Edit1.readOnly = true;
    hra.napis("z");
    EXPECT_EQ(hra.okno.Edit1.text, "s");
    hra.Edit1KeyPress(U'\r');
    EXPECT_EQ(hra.stav.mistnost, "vchod");
}

TEST_F(Hra_, OnlyEnterRunsTheCommand) {
    nova();
    hra.napis("s");
    // A letter key neither runs the line nor adds to it: if it did add, the line would be "ss" and
    // the final Enter would not move the player.
    hra.Edit1KeyPress(U's');
    hra.Edit1KeyPress(U'\n');
    EXPECT_EQ(hra.stav.mistnost, "predsk");
    hra.Edit1KeyPress(U'\r');
    EXPECT_EQ(hra.stav.mistnost, "vchod");
}

// Adverts, computed independently: the generator is a 32-bit linear congruence whose draw
// is the high word of state × bound.
Radky ocekavaneReklamy(std::uint64_t bound, int pocet, std::uint64_t& stav) {
    Radky vysledek;
    for (int i = 0; i < pocet; ++i) {
        int volba = 8;
        for (int k = 0; k < 8; ++k) {
            // The product stays below 2 to the power of 60, so 64 bits hold it and the remainder
            // is exact.
            stav = (stav * 134775813ull + 1ull) % (1ull << 32);
            if ((stav * bound) / (1ull << 32) == static_cast<std::uint64_t>(k)) { volba = k; break; }
        }
        vysledek.emplace_back(reklamy[volba]);
    }
    return vysledek;
}

// The expected list is right only if both sides use the same number of draws, so a draw added or
// dropped anywhere in the command path shifts every later advert and fails here.
TEST_F(Hra_, AdvertsFollowTheGeneratorWithBoundZeroThenEight) {
    std::uint64_t stav = 0;
    // A game loaded or entered through About before any new game draws with bound 0.
    hra.menu(Polozka::About1);
    // About has already shown the first advert, so four more commands make the five that are
    // expected.
    Radky videno{hra.okno.Memo6.radky};
    for (int i = 0; i < 4; ++i) {
        pis("blabla");
        videno.push_back(hra.okno.Memo6.radky.at(0));
    }
    EXPECT_EQ(videno, ocekavaneReklamy(0, 5, stav));
    EXPECT_EQ(videno, Radky(5, std::string(reklamy[0])));

    // A new game changes the bound but not the generator's state, and it draws nothing itself.
    // That is why stav simply carries on into the second comparison.
    nova();
    videno.clear();
    for (int i = 0; i < 400; ++i) {
        // Walks between predsk and vchod. The very first "j" goes nowhere, since predsk has no
        // exit south, but it draws an advert like any other command.
        pis(i % 2 ? "s" : "j");
        videno.push_back(hra.okno.Memo6.radky.at(0));
    }
    EXPECT_EQ(videno, ocekavaneReklamy(8, 400, stav));
    // All nine adverts appear, the last one included, which needs eight misses in a row.
    EXPECT_EQ(std::set<std::string>(videno.begin(), videno.end()).size(), 9u);
}

TEST(Reklamy, TwoRunsWithTheSameCommandsShowTheSameAdverts) {
    DocasnaData data;
    // Each run builds its own host and game, so nothing but the fixed starting state of the
    // generator can make the two lists equal.
    auto beh = [&] {
        FakeHost host;
        Hra hra(host, data.cesta(), data.cesta());
        hra.aktivace();
        hra.menu(Polozka::Novhra1);
        Radky r;
        for (const char* c : {"s", "x", "j", "z", "v", "mluv"}) {
            hra.napis(c);
            hra.Edit1KeyPress(U'\r');
            r.push_back(hra.okno.Memo6.radky.at(0));
        }
        return r;
    };
    EXPECT_EQ(beh(), beh());
}

// --- Movement --------------------------------------------------------------------------

const std::map<std::string, std::pair<std::string, std::string>> slovaSmeru = {
    {"Sever", {"sever", "s"}}, {"Jih", {"jih", "j"}},       {"Východ", {"vychod", "v"}},
    {"Západ", {"zapad", "z"}}, {"Nahoru", {"nahoru", "n"}}, {"Dolů", {"dolu", "d"}},
};
// The usual wording for each direction. The way up from kr1 has its own, ">> Jdeš na nahoru",
// which the tests below treat apart.
const std::map<std::string, std::string> zpravy = {
    {"Sever", ">> Jdeš na sever"}, {"Jih", ">> Jdeš na jih"},   {"Východ", ">> Jdeš na východ"},
    {"Západ", ">> Jdeš na západ"}, {"Nahoru", ">> Jdeš nahoru"}, {"Dolů", ">> Jdeš dolů"},
};
const std::map<std::string, std::string> opacne = {
    {"Sever", "Jih"}, {"Jih", "Sever"}, {"Východ", "Západ"},
    {"Západ", "Východ"}, {"Nahoru", "Dolů"}, {"Dolů", "Nahoru"},
};

// Every exit a room lists can be walked, by its word and by its letter, and walking back the
// opposite way returns: 98 moves in all.
TEST_F(Hra_, EveryListedExitWalksThereAndBack) {
    nova();
    // The unlocked door adds the way east from ch21, which the table of exits leaves out; the two
    // special cases for ch21 below put it back.
    hra.stav[klic] = 3;
    int tahy = 0;
    for (const auto& [odkud, stitky] : vychody) {
        const Radky vsechny = odkud == "ch21" ? Radky{"Sever", "Jih", "Východ", "Dolů"} : stitky;
        for (const std::string& stitek : vsechny) {
            for (const std::string& slovo : {slovaSmeru.at(stitek).first, slovaSmeru.at(stitek).second}) {
                SCOPED_TRACE(odkud + " " + slovo);
                // Puts the player back at the start for the second word as well, so each word is
                // tried from the same room.
                hra.mistnost(odkud);
                pis(slovo);
                const std::string kam = hra.stav.mistnost;
                ASSERT_NE(kam, odkud);
                const std::string zprava = odkud == "kr1" && stitek == "Nahoru" ? ">> Jdeš na nahoru"
                                                                                : zpravy.at(stitek);
                EXPECT_EQ(log().back(), zprava);
                const std::string zpet = opacne.at(stitek);
                // The condition yields a temporary copy, and binding it to a const reference keeps
                // it alive to the end of the block.
                const Radky& zpatky = kam == "ch21" ? Radky{"Sever", "Jih", "Východ", "Dolů"} : vychody.at(kam);
                // The way back must itself be listed in the room reached, so a one-way passage
                // fails here before it is walked.
                ASSERT_NE(std::find(zpatky.begin(), zpatky.end(), zpet), zpatky.end());
                pis(slovaSmeru.at(zpet).second);
                EXPECT_EQ(hra.stav.mistnost, odkud);
                EXPECT_EQ(log().back(), kam == "kr1" && zpet == "Nahoru" ? ">> Jdeš na nahoru" : zpravy.at(zpet));
            }
            // Counts exits, not typed words: the table lists 97 and the unlocked door adds one.
            // Each is walked by word and by letter.
            ++tahy;
        }
    }
    EXPECT_EQ(tahy, 98);
}

TEST_F(Hra_, DirectionsARoomLacksMoveNowhereSilently) {
    nova();
    for (const auto& [odkud, stitky] : vychody) {
        for (const auto& [stitek, slova] : slovaSmeru) {
            if (std::find(stitky.begin(), stitky.end(), stitek) != stitky.end()) continue;
            // The locked door answers with a message, so it isn't silent and has a test of its
            // own.
            if (odkud == "ch21" && stitek == "Východ") continue;
            SCOPED_TRACE(odkud + " " + slova.first);
            hra.mistnost(odkud);
            const Radky logPred = log();
            pis(slova.first);
            pis(slova.second);
            EXPECT_EQ(hra.stav.mistnost, odkud);
            EXPECT_EQ(log(), logPred);
        }
    }
}

// One walk: the starting room, the typed line, the room reached and the message logged.
struct Tah {
    std::string odkud, prikaz, kam, zprava;
};

TEST_F(Hra_, SingledOutMoves) {
    const Tah tahy[] = {
        {"vchod", "s", "kr1", ">> Jdeš na sever"},
        {"vchod", "sever", "kr1", ">> Jdeš na sever"},
        {"kr1", "n", "kr3", ">> Jdeš na nahoru"},
        {"kr1", "nahoru", "kr3", ">> Jdeš na nahoru"},
        {"ch4", "n", "ch16", ">> Jdeš nahoru"},
        {"ch9", "nahoru", "ch21", ">> Jdeš nahoru"},
        {"ch11", "n", "ch23", ">> Jdeš nahoru"},
        {"kr3", "d", "kr1", ">> Jdeš dolů"},
        {"ch8", "s", "ch9", ">> Jdeš na sever"},  // one command never moves twice
        {"sborovna", "z", "ch21", ">> Jdeš na západ"},
        {"mit", "z", "elm", ">> Jdeš na západ"},
        {"kr2", "v", "satna", ">> Jdeš na východ"},
    };
    nova();
    for (const Tah& t : tahy) {
        SCOPED_TRACE(t.odkud + " " + t.prikaz);
        hra.mistnost(t.odkud);
        const std::size_t pred = log().size();
        pis(t.prikaz);
        EXPECT_EQ(hra.stav.mistnost, t.kam);
        // Exactly one new line: entering the starting room logs nothing, so a second message would
        // mean that the command acted twice.
        ASSERT_EQ(log().size(), pred + 1);
        EXPECT_EQ(log().back(), t.zprava);
    }
}

TEST_F(Hra_, TheDoorEastOfCh21OpensOnlyOnceUnlocked) {
    nova();
    // Carrying the key, state 2, is not enough; the door opens at 3. Both words for east are
    // refused, each with its own message.
    for (std::int32_t k : {0, 1, 2}) {
        hra.stav[klic] = k;
        hra.mistnost("ch21");
        pis("v");
        pis("vychod");
        EXPECT_EQ(hra.stav.mistnost, "ch21");
        EXPECT_EQ(log().back(), ">> Hlavou dveře neprorazíš. Chtělo by to klíč.");
        EXPECT_EQ(log()[log().size() - 2], ">> Hlavou dveře neprorazíš. Chtělo by to klíč.");
    }
    hra.stav[klic] = 3;
    // The player has stood in ch21 since before the state changed. The door is checked when the
    // command runs, so the room need not be entered again.
    pis("v");
    EXPECT_EQ(hra.stav.mistnost, "sborovna");
    EXPECT_EQ(log().back(), ">> Jdeš na východ");
}

TEST_F(Hra_, DirectionWordsMustBeTheWholeLine) {
    nova();
    pis("s");
    for (const char* radek : {"s ", " s", "S", "Sever", "sever ", "sev", "ss", "s\t"}) {
        SCOPED_TRACE(radek);
        // An unknown word logs nothing, so an unchanged length shows that no message appeared, not
        // even a refusal.
        const std::size_t pred = log().size();
        pis(radek);
        EXPECT_EQ(hra.stav.mistnost, "vchod");
        EXPECT_EQ(log().size(), pred);
    }
}

TEST_F(Hra_, ACommandRefreshesTheItemPanes) {
    nova();
    pis("z");
    hra.stav[bramborak] = 2;  // what a take does; the panes show it once the command ends
    // Even an empty line counts as a command and ends with the refresh of both panes.
    pis("");
    EXPECT_EQ(hra.okno.Memo2.radky, Radky{"Limonáda ZON"});
    EXPECT_EQ(hra.okno.Memo3.radky, Radky{"Bramborák"});
}

// --- Item panes ------------------------------------------------------------------------

struct Panel {
    std::string mistnost;
    std::vector<std::pair<Predmet, std::int32_t>> stavy;
    Radky vidis, inventar;
};

// State 1 shows an item in its room and 2 shows it in the inventory; 0 and 3 show it in neither.
// The two panes have orders of their own: in pr1 the wire lies before the screwdriver but is
// carried after it.
TEST_F(Hra_, ItemPanesShowLyingAndCarriedItems) {
    const Panel pripady[] = {
        {"salmo", {}, {"Bramborák", "Limonáda ZON"}, {"Nic u sebe nemáš"}},
        {"salmo", {{bramborak, 2}}, {"Limonáda ZON"}, {"Bramborák"}},
        {"salmo", {{bramborak, 3}, {limonada, 0}}, {"Nevidíš nic"}, {"Nic u sebe nemáš"}},
        {"pr1", {{dratek, 2}, {sroubovak, 2}}, {"Pájku"}, {"Šroubovák", "Drátek"}},
        {"pr1", {{dratek, 3}, {sroubovak, 3}, {pajka, 2}}, {"Nevidíš nic"}, {"Pájka"}},
        {"pr1", {}, {"Drátek", "Šroubovák", "Pájku"}, {"Nic u sebe nemáš"}},
        {"wc1", {{cistic, 0}}, {"Nevidíš nic"}, {"Nic u sebe nemáš"}},
        {"wc1", {{cistic, 2}}, {"Nevidíš nic"}, {"Čistič na WC"}},
        {"wc1", {{cistic, 3}}, {"Nevidíš nic"}, {"Nic u sebe nemáš"}},
        {"wc1", {}, {"Čistič na WC"}, {"Nic u sebe nemáš"}},
        {"jidelna", {}, {"Příbor"}, {"Nic u sebe nemáš"}},
        {"um", {}, {"Zrcadlo"}, {"Nic u sebe nemáš"}},
        {"vrat", {}, {"Placatice"}, {"Nic u sebe nemáš"}},
        {"k1", {{kyselina, 2}}, {"Nevidíš nic"}, {"Kyselina"}},
        {"elm", {{bomba, 2}}, {"Nevidíš nic"}, {"BOMBA"}},
        {"elm", {{koste, 2}, {bomba, 2}}, {"Nevidíš nic"}, {"BOMBA", "Koště"}},
        {"predsk", {{placatice, 2}}, {"Nevidíš nic"}, {"Placatice"}},
    };
    nova();
    for (const Panel& p : pripady) {
        SCOPED_TRACE(p.mistnost);
        hra.stav.predmety.fill(1);
        for (auto [predmet, hodnota] : p.stavy) hra.stav[predmet] = hodnota;
        // The room is set directly and the two panes are filled by hand, so no description file or
        // walk takes part.
        hra.stav.mistnost = p.mistnost;
        hra.vidis();
        hra.inventar();
        EXPECT_EQ(hra.okno.Memo2.radky, p.vidis);
        EXPECT_EQ(hra.okno.Memo3.radky, p.inventar);
    }
}

TEST_F(Hra_, TheInventoryListsAllTwentyInItsOrder) {
    // With every item carried, the pane shows the complete order, which doesn't depend on when
    // each was taken.
    hra.stav.predmety.fill(2);
    hra.inventar();
    EXPECT_EQ(hra.okno.Memo3.radky,
              (Radky{"Sonda k osciloskopu", "Lístek do knihovny", "Limonáda ZON", "Čistič na WC",
                     "Programátor", "Kalkulačka", "Bramborák", "Šroubovák", "Multimetr", "Placatice",
                     "Kyselina", "BOMBA", "Páčidlo", "Zrcadlo", "Drátek", "Příbor", "Koště", "Pájka",
                     "Kniha", "Klíč"}));
}

}  // namespace
}  // namespace kravalon::test
