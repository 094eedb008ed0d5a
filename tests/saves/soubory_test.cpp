// The save slot on disk: a save replaces both files or neither, whatever step fails or
// wherever the process dies, and the slot left behind always loads as one whole game.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>

#include "saves/soubory.h"
#include "tests/saves/slozka.h"

namespace kravalon::test {
namespace {

using saves::Krok;
using saves::Pozice;
using Soubory = std::set<std::string>;

const Soubory jenSlot = {"save_o.sav", "save_m.sav"};

Pozice pozice(std::int32_t zaklad, std::string mistnost) {
    Pozice p;
    for (std::size_t i = 0; i < p.zaznamy.size(); ++i) p.zaznamy[i] = zaklad + static_cast<std::int32_t>(i);
    p.mistnost = std::move(mistnost);
    return p;
}
const Pozice stary = pozice(1, "salmo");
const Pozice novy = pozice(-100, "sborovna");  // a longer room code than the old one
const Pozice treti = pozice(INT32_MAX - 20, "k1");

const char* jmeno(Krok k) {
    switch (k) {
        case Krok::otevreni: return "open";
        case Krok::zapis: return "write";
        case Krok::synchronizace: return "fsync";
        case Krok::zavreni: return "close";
        case Krok::cteni: return "read";
        case Krok::potvrzeni: return "commit rename";
        case Krok::synchronizaceSlozky: return "fsync folder";
        case Krok::presunPredmetu: return "rename item file";
        case Krok::presunMistnosti: return "rename room file";
    }
    return "?";
}

std::vector<saves::Udalost> krokyUlozeni(const Pozice& pred, const Pozice& ulozit) {
    DocasnaSlozka s;
    saves::uloz(s.cesta(), pred);
    std::vector<saves::Udalost> kroky;
    Zasah z([&](const saves::Udalost& u) {
        kroky.push_back(u);
        return 0;
    });
    saves::uloz(s.cesta(), ulozit);
    return kroky;
}

std::size_t index(const std::vector<saves::Udalost>& kroky, Krok k) {
    for (std::size_t i = 0; i < kroky.size(); ++i)
        if (kroky[i].krok == k) return i;
    return kroky.size();
}

TEST(Slot, ASaveOverwritesBothFilesAndLeavesNothingElse) {
    DocasnaSlozka s;
    saves::uloz(s.cesta(), novy);
    saves::uloz(s.cesta(), stary);  // shorter room code: the old file must not shine through
    EXPECT_EQ(saves::nacti(s.cesta()), stary);
    EXPECT_EQ(s.cti("save_m.sav"), "salmo");
    EXPECT_EQ(s.cti("save_o.sav").size(), 72u);
    EXPECT_EQ(s.soubory(), jenSlot);
}

TEST(Slot, TheFilesAreSyncedBeforeTheyReplaceTheOldOnes) {
    const auto kroky = krokyUlozeni(stary, novy);
    const std::size_t potvrzeni = index(kroky, Krok::potvrzeni);
    ASSERT_LT(potvrzeni, kroky.size());
    for (const char* soubor : {"save_o.sav.new", "save_m.sav.tmp"}) {
        SCOPED_TRACE(soubor);
        std::size_t sync = kroky.size(), zavreni = kroky.size();
        for (std::size_t i = 0; i < kroky.size(); ++i) {
            if (kroky[i].soubor != soubor) continue;
            if (kroky[i].krok == Krok::synchronizace) sync = i;
            if (kroky[i].krok == Krok::zavreni) zavreni = i;
        }
        EXPECT_LT(sync, zavreni);
        EXPECT_LT(zavreni, potvrzeni);
    }
    // and the commit itself is on disk before the old files are replaced
    EXPECT_EQ(kroky[potvrzeni + 1].krok, Krok::synchronizaceSlozky);
    EXPECT_LT(potvrzeni + 1, index(kroky, Krok::presunPredmetu));
}

// A crash just before each step of a save: before the commit the old slot loads, after it the
// new one, and the next save cleans up whatever was left.
TEST(Slot, ACrashAtAnyStepLeavesOneWholeGame) {
    const auto kroky = krokyUlozeni(stary, novy);
    const std::size_t potvrzeni = index(kroky, Krok::potvrzeni);
    ASSERT_LT(potvrzeni, kroky.size());
    for (std::size_t n = 0; n < kroky.size(); ++n) {
        SCOPED_TRACE("crash before step " + std::to_string(n) + ": " + jmeno(kroky[n].krok) + " " +
                     kroky[n].soubor);
        DocasnaSlozka s;
        saves::uloz(s.cesta(), stary);
        ASSERT_TRUE(spadniPred(n, [&] { saves::uloz(s.cesta(), novy); }));
        EXPECT_EQ(saves::nacti(s.cesta()), n > potvrzeni ? novy : stary);

        saves::uloz(s.cesta(), treti);
        EXPECT_EQ(saves::nacti(s.cesta()), treti);
        EXPECT_EQ(s.soubory(), jenSlot);
    }
}

// The save that finds an unfinished one must first finish it: a crash while it does so
// must not mix the two either.
TEST(Slot, ACrashWhileFinishingAnInterruptedSaveLeavesOneWholeGame) {
    const auto prvni = krokyUlozeni(stary, novy);
    const std::size_t mezi = index(prvni, Krok::presunMistnosti);  // between the two renames
    ASSERT_LT(mezi, prvni.size());

    const auto pripravit = [&](DocasnaSlozka& s) {
        saves::uloz(s.cesta(), stary);
        ASSERT_TRUE(spadniPred(mezi, [&] { saves::uloz(s.cesta(), novy); }));
    };
    std::vector<saves::Udalost> kroky;
    {
        DocasnaSlozka s;
        pripravit(s);
        Zasah z([&](const saves::Udalost& u) {
            kroky.push_back(u);
            return 0;
        });
        saves::uloz(s.cesta(), treti);
    }
    const std::size_t potvrzeni = index(kroky, Krok::potvrzeni);
    ASSERT_LT(potvrzeni, kroky.size());
    ASSERT_EQ(kroky.front().krok, Krok::presunMistnosti);  // the unfinished rename comes first
    for (std::size_t n = 0; n < kroky.size(); ++n) {
        SCOPED_TRACE("crash before step " + std::to_string(n) + ": " + jmeno(kroky[n].krok) + " " +
                     kroky[n].soubor);
        DocasnaSlozka s;
        pripravit(s);
        ASSERT_TRUE(spadniPred(n, [&] { saves::uloz(s.cesta(), treti); }));
        EXPECT_EQ(saves::nacti(s.cesta()), n > potvrzeni ? treti : novy);
    }
}

struct Odmitnuti {
    Krok krok;
    const char* soubor;
    int cislo;
    const char* text;
};

// Saves the old game, then tries to save the new one with the step refused: the save must
// fail with the case's text.
void ulozOdmitnuto(const DocasnaSlozka& s, const Odmitnuti& p) {
    saves::uloz(s.cesta(), stary);
    Zasah z(selze(p.krok, p.soubor, p.cislo));
    try {
        saves::uloz(s.cesta(), novy);
        ADD_FAILURE() << "the save succeeded";
    } catch (const saves::Chyba& e) {
        EXPECT_STREQ(e.what(), p.text);
    }
}

// Refused before the commit: the error text, the old slot, no stray files.
TEST(Slot, AStepRefusedBeforeTheCommitKeepsTheOldSlot) {
    const Odmitnuti pripady[] = {
        {Krok::otevreni, "save_o.sav.new", ENOENT, "Invalid filename."},
        {Krok::otevreni, "save_o.sav.new", ENOTDIR, "Invalid filename."},
        {Krok::otevreni, "save_o.sav.new", ENAMETOOLONG, "Invalid filename."},
        {Krok::otevreni, "save_o.sav.new", EACCES, "File access denied."},
        {Krok::otevreni, "save_o.sav.new", EROFS, "File access denied."},
        {Krok::otevreni, "save_o.sav.new", ENFILE, "Too many open files."},
        {Krok::otevreni, "save_m.sav.tmp", EMFILE, "Too many open files."},
        {Krok::zapis, "save_o.sav.new", ENOSPC, "Disk full."},
        {Krok::zapis, "save_m.sav.tmp", EDQUOT, "Disk full."},
        {Krok::synchronizace, "save_o.sav.new", EIO, "I/O error 5."},
        {Krok::zavreni, "save_m.sav.tmp", EIO, "I/O error 5."},
        {Krok::synchronizace, "save_m.sav.tmp", ENOSPC, "Disk full."},
        {Krok::potvrzeni, "save_m.sav.tmp", EPERM, "File access denied."},
        {Krok::potvrzeni, "save_m.sav.tmp", EBUSY, "I/O error 16."},
    };
    for (const Odmitnuti& p : pripady) {
        SCOPED_TRACE(std::string(jmeno(p.krok)) + " " + p.soubor + " errno " + std::to_string(p.cislo));
        DocasnaSlozka s;
        ulozOdmitnuto(s, p);
        EXPECT_EQ(saves::nacti(s.cesta()), stary);
        EXPECT_EQ(s.soubory(), jenSlot);
    }
}

// Refused after the commit: the error is still reported, but the slot is the new game,
// and the next save puts the files in place.
TEST(Slot, AStepRefusedAfterTheCommitLeavesTheNewSlot) {
    const Odmitnuti pripady[] = {
        {Krok::synchronizaceSlozky, "", EIO, "I/O error 5."},
        {Krok::presunPredmetu, "save_o.sav.new", EIO, "I/O error 5."},
        {Krok::presunMistnosti, "save_m.sav.new", EACCES, "File access denied."},
    };
    for (const Odmitnuti& p : pripady) {
        SCOPED_TRACE(jmeno(p.krok));
        DocasnaSlozka s;
        ulozOdmitnuto(s, p);
        EXPECT_EQ(saves::nacti(s.cesta()), novy);
        saves::uloz(s.cesta(), treti);
        EXPECT_EQ(saves::nacti(s.cesta()), treti);
        EXPECT_EQ(s.soubory(), jenSlot);
    }
}

TEST(Slot, TheRoomCodeIsReadUpToTheFirstCrOrByte26WhereverItLies) {
    struct Pripad {
        std::string obsah, mistnost;
    };
    const std::string dlouhy(1000, 'x');
    const Pripad pripady[] = {
        {dlouhy, dlouhy},
        {dlouhy + "\r\n", dlouhy},
        {std::string(300, 'y') + "\r" + dlouhy, std::string(300, 'y')},
        {std::string(256, 'z') + "\x1a", std::string(256, 'z')},
        {std::string(255, 'z') + "\r", std::string(255, 'z')},
        {"sal\nmo\n", "sal\nmo\n"},  // a line feed alone ends nothing
        {std::string("pr\0" "1", 4), std::string("pr\0" "1", 4)},
        {"\r", ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.obsah.substr(0, 20) + " (" + std::to_string(p.obsah.size()) + " bytes)");
        DocasnaSlozka s;
        saves::uloz(s.cesta(), stary);
        s.zapis("save_m.sav", p.obsah);
        EXPECT_EQ(saves::nacti(s.cesta()).mistnost, p.mistnost);
    }
}

TEST(Slot, ALoadChangesNoFile) {
    DocasnaSlozka s;
    saves::uloz(s.cesta(), stary);
    s.zapis("save_o.sav.new", std::string(72, '\x7f'));  // left by a save that never committed
    const std::string o = s.cti("save_o.sav"), m = s.cti("save_m.sav");
    EXPECT_EQ(saves::nacti(s.cesta()), stary);
    EXPECT_EQ(s.cti("save_o.sav"), o);
    EXPECT_EQ(s.cti("save_m.sav"), m);
    EXPECT_EQ(s.soubory(), (Soubory{"save_o.sav", "save_m.sav", "save_o.sav.new"}));
}

}  // namespace
}  // namespace kravalon::test
