// Examining: the carried objects in every room, the room rows only in their rooms, the
// answers that are quoted to the letter, and the words found by their position.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/predmety.h"
#include "game/zkoumej.h"
#include "hadanky.h"
#include "klice.h"

namespace kravalon::test {
namespace {

// The rows for carried objects: they apply in every room.
std::vector<Zkoumani> nesene() {
    std::vector<Zkoumani> r;
    // An empty mistnost marks a row for a carried object. The rows are copied in the table's
    // order, and their number tells the first test where the rooms' rows begin.
    for (const Zkoumani& z : zkoumani)
        if (z.mistnost.empty()) r.push_back(z);
    return r;
}

// Answers quoted to the letter, with the rooms that share them.
struct Citace {
    std::string_view mistnost, slovo, odpoved;
};
const Citace citace[] = {
    {"vchod", "vratneho", ">> Odtud na něj není moc vidět, ale určitě je na mol."},
    {"sat1", "skrinky", ">> Kdysi asi vypadaly pěkně."},
    {"sat2", "skrinky", ">> Kdysi asi vypadaly pěkně."},
    {"vrat", "vytrynu", ">> Co bys na ni chtěl zkoumat."},
    {"vrat", "vratneho", ">> Prohledal jsi ho důkladně, ale nenašel jsi u něj vůbec nic."},
    {"ch10", "montera", ">> Má na sobě modré oblečení a kolem pasu pás s nářadím."},
    {"k1", "telocvikare", ">> Je absolutně kaput. Potřeboval by si loknout."},
    {"ch15", "dvere", ">> Jsou zamčené a zamčené asi taky zůstanou."},
    {"elm", "zorkyho", ">> Tak tohle riskovat nebudu."},
    {"k2", "pocitace", ">> Nevím co Ti na to mám říct."},
    {"sborovna", "skrinku", ">> Zde bývají uloženy třídní knihy."},
    {"ch3", "zarivky", ">> Je to taková svítíci trubice. Tyhle jsou ale zakrytované."},
    {"ch8", "zarivky", ">> Je to taková svítíci trubice. Tyhle jsou ale zakrytované."},
    {"ch3", "fotky", ">> Jedno je jasné na první pohled: Žadný zkušený fotograf to nefotil."},
    {"ch4", "fotky", ">> Jedno je jasné na první pohled: Žadný zkušený fotograf to nefotil."},
    {"ate", "lorata", ">> Jako vždy má na sobě svůj bílý plášť."},
    {"ate", "mede", ">> Jako vždy má na sobě svůj bílý plášť."},
    {"k2", "ctibora", ">> Přeci Ti nebudu popisovat, jak vypadá Tvůj třídní učitel."},
    {"k2", "bedrneho", ">> Přeci Ti nebudu popisovat, jak vypadá Tvůj třídní učitel."},
    {"k2", "ilonu", ">> Musíš ji znát, máš ji na předmět elektrotechnická měření."},
    {"k2", "loratovou", ">> Musíš ji znát, máš ji na předmět elektrotechnická měření."},
};

std::string zkoumej(std::string_view slovo) { return "zkoumej " + std::string(slovo); }

// What the room rows of `kod` answer to `slovo`: the first row whose word begins it.
Radky odpovedMistnosti(std::string_view kod, std::string_view slovo) {
    // substr stops at the end of a shorter word, so dver is compared whole with dvere and fails,
    // while dvereXYZ is cut to dvere and matches. Rows for carried objects do not match here as
    // long as kod is not empty. At most one row of a room can match, which the pairwise test below
    // checks, so taking the first loses nothing.
    for (const Zkoumani& z : zkoumani)
        if (z.mistnost == kod && slovo.substr(0, z.slovo.size()) == z.slovo) return {std::string(z.odpoved)};
    return {};
}

// The carried objects' rows come first, one for each object but the toilet cleaner; the
// rooms' rows follow, room by room, in the order of the words the rooms know.
TEST(ZkoumejTabulka, CarriedObjectsFirstThenTheRoomsInTheirOrder) {
    const std::vector<Zkoumani> n = nesene();
    std::set<Predmet> predmetyRadku;
    // n holds all the rows with an empty room. If the first n.size() rows of the table are all
    // such rows, none can be left further down.
    for (std::size_t i = 0; i < n.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(zkoumani[i].mistnost.empty());
        EXPECT_TRUE(predmetyRadku.insert(zkoumani[i].predmet).second) << "a second row for one object";
    }
    // Counting per object also finds one with no row at all, which the loop above cannot notice;
    // cistic must have none.
    for (const PredmetRadek& r : predmety)
        EXPECT_EQ(predmetyRadku.count(r.predmet), r.predmet == cistic ? 0u : 1u) << r.jmeno;
    // The index goes on from the last carried row and moves once for each word of klice, so every
    // word must sit at exactly its place.
    std::size_t i = n.size();
    for (const auto& [kod, slova] : klice) {
        for (std::string_view slovo : slova) {
            SCOPED_TRACE(i + 1);
            // Stops the test before the index leaves the table, should klice hold more words than
            // there are rows for rooms.
            ASSERT_LT(i, zkoumani.size());
            EXPECT_EQ(zkoumani[i].mistnost, kod);
            EXPECT_EQ(zkoumani[i].slovo, slovo);
            ++i;
        }
    }
    EXPECT_EQ(i, zkoumani.size());
}

TEST(ZkoumejTabulka, EveryAnswerIsOneLineBeginningWithArrows) {
    for (const Zkoumani& z : zkoumani) {
        SCOPED_TRACE(std::string(z.mistnost) + " " + std::string(z.slovo));
        // substr also works on an answer shorter than three bytes, which then fails the
        // comparison; the size check after it refuses arrows with nothing behind them.
        EXPECT_EQ(z.odpoved.substr(0, 3), ">> ");
        EXPECT_GT(z.odpoved.size(), 3u);
        EXPECT_EQ(z.odpoved.find_first_of("\r\n"), std::string_view::npos);
    }
}

// So at most one row can match a line in a given state.
TEST(ZkoumejTabulka, NoTwoRowsThatApplyTogetherHaveOneWordBeginningTheOther) {
    for (std::size_t a = 0; a < zkoumani.size(); ++a) {
        for (std::size_t b = a + 1; b < zkoumani.size(); ++b) {
            const Zkoumani& x = zkoumani[a];
            const Zkoumani& y = zkoumani[b];
            // A carried object's row applies in every room, so it is compared with every other
            // row. Rows of two different rooms are passed over: skrin and skrinky may both stand
            // in the table as long as no room has both.
            const bool spolu = x.mistnost.empty() || y.mistnost.empty() || x.mistnost == y.mistnost;
            if (!spolu) continue;
            EXPECT_FALSE(y.slovo.starts_with(x.slovo) || x.slovo.starts_with(y.slovo))
                << "rows " << a + 1 << " and " << b + 1;
        }
    }
}

// A word in several rooms has its own answer in each, except where rooms share one.
TEST(ZkoumejTabulka, WordsOfSeveralRoomsHaveTheirNumberOfAnswers) {
    std::map<std::string_view, std::pair<std::set<std::string_view>, std::set<std::string_view>>> slova;
    for (const Zkoumani& z : zkoumani) {
        if (z.mistnost.empty()) continue;
        slova[z.slovo].first.insert(z.mistnost);
        slova[z.slovo].second.insert(z.odpoved);
    }
    // The pairs are rooms, then different answers: fotky with {4, 3} is known in four rooms, two
    // of which answer alike. A word not listed here must belong to one room and have one answer.
    const std::map<std::string_view, std::pair<std::size_t, std::size_t>> ocekavane = {
        {"nastenku", {6, 6}}, {"dvere", {4, 4}},   {"pocitace", {4, 4}}, {"fotky", {4, 3}},
        {"zarivky", {4, 3}},  {"skrin", {3, 3}},   {"vytryny", {3, 3}},  {"okna", {2, 2}},
        {"vratneho", {2, 2}}, {"vrtacky", {2, 2}}, {"kvetiny", {2, 2}},  {"skrinky", {2, 1}},
    };
    for (const auto& [slovo, m] : slova) {
        SCOPED_TRACE(std::string(slovo));
        const auto it = ocekavane.find(slovo);
        const std::pair<std::size_t, std::size_t> pocty =
            it == ocekavane.end() ? std::pair<std::size_t, std::size_t>{1, 1} : it->second;
        EXPECT_EQ(m.first.size(), pocty.first);
        EXPECT_EQ(m.second.size(), pocty.second);
    }
    // Apart from the shared answers, no two rows answer alike.
    std::map<std::string_view, int> kolikrat;
    for (const Zkoumani& z : zkoumani) ++kolikrat[z.odpoved];
    int sdilene = 0;
    for (const auto& [odpoved, n] : kolikrat) {
        EXPECT_LE(n, 2) << odpoved;
        if (n == 2) ++sdilene;
    }
    // The seven are skrinky, zarivky and fotky, each with one answer shared by two rooms, and four
    // pairs of words within one room: lorata and mede, ctibora and bedrneho, ilonu and loratovou,
    // rybala and oldu.
    EXPECT_EQ(sdilene, 7);
}

TEST(Zkoumej, ACarriedObjectIsDescribedInEveryRoomOnlyWhileCarried) {
    for (const Zkoumani& n : nesene()) {
        SCOPED_TRACE(std::string(n.slovo));
        Hadanka g;
        for (std::string_view kod : vsechnyMistnosti()) {
            SCOPED_TRACE(std::string(kod));
            g.v(kod, {{n.predmet, uSebe}});
            EXPECT_EQ(g.pis(zkoumej(n.slovo)), Radky{std::string(n.odpoved)});
            // None of these three states counts as carried, naMiste included. The state is changed
            // directly, without entering the room again, so the answer must follow the state as it
            // is when the line is typed.
            for (std::int32_t stav : {mimoHru, naMiste, pryc}) {
                g.hra.stav[n.predmet] = stav;
                EXPECT_TRUE(g.pis(zkoumej(n.slovo)).empty()) << stav;
            }
        }
    }
}

TEST(Zkoumej, TheToiletCleanerHasNoRowEvenWhenCarried) {
    Hadanka g;
    g.v("wc1", {{cistic, uSebe}});
    EXPECT_TRUE(g.pis("zkoumej cistic").empty());
}

// Every room word, typed in every room: its own room's answer, a row of that room whose word
// begins it, or nothing.
TEST(Zkoumej, RoomWordsAnswerOnlyWhereARowOfTheRoomMatches) {
    Hadanka g;
    for (std::string_view kod : vsechnyMistnosti()) {
        g.v(kod);
        for (const auto& [mistnost, slova] : klice) {
            for (std::string_view slovo : slova) {
                SCOPED_TRACE(std::string(slovo) + " in " + std::string(kod));
                const Radky log = g.pis(zkoumej(slovo));
                // The expectation is read from the table, so a word of another room may still be
                // answered: skrinky typed in pr3 gets the answer of the row skrin there.
                EXPECT_EQ(log, odpovedMistnosti(kod, slovo));
                // The two sides would also agree on nothing, so a word typed in its own room must
                // give one line.
                if (mistnost == kod) {
                    EXPECT_EQ(log.size(), 1u);
                }
            }
        }
    }
}

TEST(Zkoumej, QuotedAnswersToTheLetter) {
    for (const Citace& c : citace) {
        SCOPED_TRACE(std::string(c.mistnost) + " " + std::string(c.slovo));
        Hadanka g;
        g.v(c.mistnost);
        EXPECT_EQ(g.pis(zkoumej(c.slovo)), Radky{std::string(c.odpoved)});
    }
}

TEST(Zkoumej, RybalAndOldaShareOneDescription) {
    Hadanka g;
    g.v("mit");
    const Radky rybal = g.pis("zkoumej rybala");
    // Two empty logs would be equal too, hence the check for one line first. The last comparison
    // makes sure the room does not give this answer to everyone asked about.
    ASSERT_EQ(rybal.size(), 1u);
    EXPECT_EQ(g.pis("zkoumej oldu"), rybal);
    EXPECT_NE(g.pis("zkoumej zaky"), rybal);
}

TEST(Zkoumej, TheNoticeBoardDiffersInItsSixRoomsAndIsAbsentElsewhere) {
    const std::set<std::string_view> s = {"kr1", "kr2", "ch9", "ch21", "trida", "sborovna"};
    std::set<std::string> odpovedi;
    Hadanka g;
    for (std::string_view kod : vsechnyMistnosti()) {
        g.v(kod);
        const Radky log = g.pis("zkoumej nastenku");
        // count on a set is 0 or 1, which is also the number of lines expected from the room.
        EXPECT_EQ(log.size(), s.count(kod)) << kod;
        if (!log.empty()) odpovedi.insert(log[0]);
    }
    EXPECT_EQ(odpovedi.size(), 6u);
}

TEST(Zkoumej, ComputersInFourRoomsEachTheirOwn) {
    const std::set<std::string_view> s = {"k2", "mit", "ate", "pr1"};
    std::set<std::string> odpovedi;
    Hadanka g;
    for (std::string_view kod : vsechnyMistnosti()) {
        g.v(kod);
        const Radky log = g.pis("zkoumej pocitace");
        EXPECT_EQ(log.size(), s.count(kod)) << kod;
        if (kod == "k2") {
            EXPECT_EQ(log, Radky{">> Nevím co Ti na to mám říct."});
        }
        if (!log.empty()) odpovedi.insert(log[0]);
    }
    EXPECT_EQ(odpovedi.size(), 4u);
}

// A word matches every longer word it begins; where the line puts it decides, not spelling.
TEST(Zkoumej, SingledOutLines) {
    struct Pripad {
        std::string_view mistnost, radek, stejneJako;  // empty `stejneJako`: nothing written
    };
    // The word is taken from the place after zkoumej and one more character, whatever that is. In
    // zkoumejdvere the d is that character and vere remains; with two blanks the word begins with
    // a blank; a leading blank shifts the whole line. In sat2 skrinku fails because the row there
    // is skrinky, which differs in the last letter, while skrin begins both.
    const Pripad pripady[] = {
        {"pr3", "zkoumej skrinky", "zkoumej skrin"},
        {"vrat", "zkoumej skrinku", "zkoumej skrin"},
        {"k2", "zkoumej skrinku", "zkoumej skrin"},
        {"sat2", "zkoumej skrinku", ""},
        {"vchod", "zkoumej dvereXYZ", "zkoumej dvere"},
        {"vchod", "zkoumej-dvere", "zkoumej dvere"},
        {"vchod", "zkoumejádvere", "zkoumej dvere"},  // any one character, also a two-byte one
        {"ch21", "zkoumej dvere", ""},
        {"vchod", "zkoumej", ""},
        {"vchod", "zkoumej  dvere", ""},
        {"vchod", "zkoumej Dvere", ""},
        {"vchod", "Zkoumej dvere", ""},
        {"vchod", " zkoumej dvere", ""},
        {"vchod", "zkoumej dver", ""},
        {"vchod", "zkoumejdvere", ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.mistnost) + ": " + std::string(p.radek));
        Hadanka g;
        g.v(p.mistnost);
        const Radky log = g.pis(p.radek);
        if (p.stejneJako.empty()) {
            EXPECT_TRUE(log.empty());
        } else {
            // Without this, a line and its model that both gave nothing would pass as equal.
            EXPECT_EQ(log.size(), 1u);
            EXPECT_EQ(log, g.pis(p.stejneJako));
        }
    }
}

TEST(Zkoumej, TheKeyOnlyWhileCarriedAndTheCaseAlike) {
    Hadanka g;
    g.v("ch1", {{klic, uSebe}});
    const Radky klic2 = {">> Má kulatou hlavičku a na tom, co se zasouvá do dírky jsou zoubky. Prostě obyčejnej klíč."};
    EXPECT_EQ(g.pis("zkoumej klic"), klic2);
    EXPECT_TRUE(g.pis("zkoumej  klic").empty());
    EXPECT_TRUE(g.pis("zkoumej Klic").empty());
    EXPECT_EQ(g.pis("zkoumej klice od skrine"), klic2);
}

TEST(Zkoumej, TheDisplayCaseBeforeAndAfterItIsForced) {
    Hadanka g;
    const Radky vytryna = {">> Co bys na ni chtěl zkoumat."};
    g.v("vrat");
    EXPECT_EQ(g.pis("zkoumej vytrynu"), vytryna);
    g.v("vrat", {{pacidlo, pryc}, {klic, uSebe}});
    // Shows that the forced case is really the state asked about next; the same answer twice would
    // otherwise prove little.
    EXPECT_EQ(g.hra.okno.Memo1.radky, Radky{"vrat1"});
    EXPECT_EQ(g.pis("zkoumej vytrynu"), vytryna);
}

TEST(Zkoumej, TheBookIsDescribedInTheStaffRoomToo) {
    Hadanka g;
    const Radky kniha_ = {">> Středně tlustá knížka určená pro Bedrného. Její název zní: Vše o automatizaci."};
    g.v("k2", {{kniha, uSebe}});
    EXPECT_EQ(g.pis("zkoumej knihu"), kniha_);
    // Here knihu belongs to the carried book and knihy to the room k2. Neither word begins the
    // other, so carrying the book leaves the room's answer as it was, and without the book knihu
    // gets nothing even in this room.
    EXPECT_EQ(g.pis("zkoumej knihy"), odpovedMistnosti("k2", "knihy"));
    g.hra.stav[kniha] = pryc;
    EXPECT_TRUE(g.pis("zkoumej knihu").empty());
}

TEST(Zkoumej, ExaminingChangesNothingButTheLog) {
    Hadanka g;
    g.v("vrat", {{klic, uSebe}, {bramborak, uSebe}});
    // One empty line is entered before the copies are taken, so whatever the first entered line
    // alone would alter is already in them.
    g.pis("");
    const Stav stav = g.hra.stav;
    const Okno okno = g.hra.okno;
    EXPECT_EQ(g.pis("zkoumej vratneho").size(), 1u);
    EXPECT_EQ(g.pis("zkoumej klic").size(), 1u);
    EXPECT_EQ(g.hra.stav.mistnost, stav.mistnost);
    EXPECT_EQ(g.hra.stav.predmety, stav.predmety);
    EXPECT_EQ(g.hra.okno.Memo1.radky, okno.Memo1.radky);
    EXPECT_EQ(g.hra.okno.Memo2.radky, okno.Memo2.radky);
    EXPECT_EQ(g.hra.okno.Memo3.radky, okno.Memo3.radky);
    EXPECT_EQ(g.hra.okno.Memo5.radky, okno.Memo5.radky);
}

}  // namespace
}  // namespace kravalon::test
