// The save slot on disk: a save replaces both files or neither, whatever step fails or
// wherever the process dies, and the slot left behind always loads as one whole game.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>

#include <grp.h>
#include <pwd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>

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
        case Krok::zamceni: return "lock";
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
    // the lock first, then the unfinished rename
    ASSERT_GE(kroky.size(), 2u);
    ASSERT_EQ(kroky[0].krok, Krok::zamceni);
    ASSERT_EQ(kroky[1].krok, Krok::presunMistnosti);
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

// Up to the first CR or byte 26 within the first 64 bytes: a file of any size costs a read of
// 64 bytes, and a valid room code is never cut, as none is that long.
TEST(Slot, TheRoomCodeIsReadUpToTheFirstCrOrByte26WithinItsFirst64Bytes) {
    struct Pripad {
        std::string obsah, mistnost;
    };
    ASSERT_EQ(saves::delkaMistnosti, 64u);
    const std::string dlouhy(1000, 'x');
    const Pripad pripady[] = {
        {"sborovna", "sborovna"},
        {dlouhy, dlouhy.substr(0, 64)},
        {dlouhy + "\r\n", dlouhy.substr(0, 64)},
        {"salmo" + dlouhy, "salmo" + dlouhy.substr(0, 59)},  // a room code with more after it is none
        {std::string(30, 'y') + "\r" + dlouhy, std::string(30, 'y')},
        {std::string(63, 'z') + "\x1a", std::string(63, 'z')},
        {std::string(64, 'z') + "\r", std::string(64, 'z')},
        {std::string(65, 'z') + "\r", std::string(64, 'z')},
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

// Links planted at every name a save writes or replaces, pointing outside the folder: the save
// goes through, the slot's names end as files of their own holding the new game, and what the
// links point to is untouched (a link to nothing stays a link to nothing).
TEST(Slot, LinksPlantedAtTheSlotsNamesAreReplacedNeverWrittenThrough) {
    enum class Odkaz { symbolicky, pevny, doNicoho };
    const std::pair<Odkaz, const char*> druhy[] = {
        {Odkaz::symbolicky, "symlink"}, {Odkaz::pevny, "hard link"}, {Odkaz::doNicoho, "dangling symlink"}};
    const char* jmena[] = {"save_o.sav.new", "save_m.sav.tmp", "save_m.sav.new", "save_o.sav", "save_m.sav"};
    const std::string obsah = "someone else's file, 72 bytes or not\n";
    for (const char* jmeno : jmena) {
        for (const auto& [druh, popis] : druhy) {
            SCOPED_TRACE(std::string(popis) + " at " + jmeno);
            DocasnaSlozka s, venku;
            saves::uloz(s.cesta(), stary);
            venku.zapis("cil", obsah);
            const fs::path cil = venku / (druh == Odkaz::doNicoho ? "nic" : "cil");
            const fs::path odkaz = s / jmeno;
            fs::remove(odkaz);
            if (druh == Odkaz::pevny)
                fs::create_hard_link(cil, odkaz);
            else
                fs::create_symlink(cil, odkaz);

            try {
                saves::uloz(s.cesta(), novy);
            } catch (const saves::Chyba& e) {
                ADD_FAILURE() << "the save failed: " << e.what();
            }
            EXPECT_EQ(saves::nacti(s.cesta()), novy);
            EXPECT_EQ(s.soubory(), jenSlot);
            for (const char* f : {"save_o.sav", "save_m.sav"}) {
                struct stat st;
                ASSERT_EQ(::lstat((s / f).c_str(), &st), 0);
                EXPECT_TRUE(S_ISREG(st.st_mode)) << f;
                EXPECT_EQ(st.st_nlink, 1u) << f;
            }
            EXPECT_EQ(venku.cti("cil"), obsah);
            EXPECT_EQ(fs::hard_link_count(venku / "cil"), 1u);
            EXPECT_FALSE(fs::exists(venku / "nic"));
        }
    }
}

// Runs `f` in a child process as a user whom file modes bind: this one, or the user "nobody"
// where the tests run as root, which ignores modes (the folder is given to that user first).
// Returns what `f` found wrong ("" when nothing), or nullopt when there is no such user.
std::optional<std::string> jakoUzivatel(const DocasnaSlozka& s, const std::function<std::string()>& f) {
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (uid == 0) {
        const passwd* pw = ::getpwnam("nobody");
        if (!pw || pw->pw_uid == 0) return std::nullopt;
        uid = pw->pw_uid;
        gid = pw->pw_gid;
        if (::chown(s.cesta().c_str(), uid, gid) != 0) return "chown of the folder: " + std::string(std::strerror(errno));
    }
    int roura[2];
    if (::pipe(roura) != 0) return "pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(roura[0]);
        std::string zprava;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) {
            zprava = "could not become the user";
        } else {
            try {
                zprava = f();
            } catch (const std::exception& e) {
                zprava = std::string("threw: ") + e.what();
            }
        }
        (void)!::write(roura[1], zprava.data(), zprava.size());
        ::_exit(0);
    }
    ::close(roura[1]);
    std::string zprava;
    char b[256];
    for (ssize_t n; (n = ::read(roura[0], b, sizeof b)) > 0;) zprava.append(b, static_cast<std::size_t>(n));
    ::close(roura[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) zprava += " (the child died)";
    return zprava;
}

mode_t rezim(const fs::path& f) {
    struct stat st;
    return ::lstat(f.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A slot the player protected stays as it is: the save ends with "File access denied.", and
// the files keep their bytes and modes; a load still gives the protected game.
TEST(Slot, AProtectedSlotIsNotOverwritten) {
    struct Pripad {
        const char* co;
        mode_t predmety, mistnost, slozka;
    };
    const Pripad pripady[] = {
        {"slot files 0444", 0444, 0444, 0755},
        {"item file 0444", 0444, 0644, 0755},
        {"room file 0444", 0644, 0444, 0755},
        {"folder 0555", 0644, 0644, 0555},
        {"both", 0444, 0444, 0555},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        DocasnaSlozka s;
        const auto chyby = jakoUzivatel(s, [&]() -> std::string {
            std::string chyby;
            const auto ocekavej = [&](bool plati, const std::string& co) {
                if (!plati) chyby += co + "; ";
            };
            saves::uloz(s.cesta(), stary);
            const std::string o = s.cti("save_o.sav"), m = s.cti("save_m.sav");
            ::chmod((s / "save_o.sav").c_str(), p.predmety);
            ::chmod((s / "save_m.sav").c_str(), p.mistnost);
            ::chmod(s.cesta().c_str(), p.slozka);
            std::string text = "saved";
            try {
                saves::uloz(s.cesta(), novy);
            } catch (const saves::Chyba& e) {
                text = e.what();
            }
            ocekavej(text == "File access denied.", "the save ended with: " + text);
            ocekavej(s.cti("save_o.sav") == o, "the item file changed");
            ocekavej(s.cti("save_m.sav") == m, "the room file changed");
            ocekavej(rezim(s / "save_o.sav") == p.predmety, "the item file's mode changed");
            ocekavej(rezim(s / "save_m.sav") == p.mistnost, "the room file's mode changed");
            ocekavej(s.soubory() == jenSlot, "other files were left in the folder");
            ocekavej(saves::nacti(s.cesta()) == stary, "the load did not give the protected game");
            ::chmod(s.cesta().c_str(), 0755);
            return chyby;
        });
        if (!chyby) GTEST_SKIP() << "no user but root, whom modes do not bind";
        EXPECT_EQ(*chyby, "");
    }
}

// A replaced file keeps the mode the player gave it, whatever the creation mask.
TEST(Slot, AReplacedFileKeepsItsMode) {
    const mode_t puvodniMaska = ::umask(077);
    for (const auto& [predmety, mistnost] : {std::pair<mode_t, mode_t>{0600, 0640}, {0664, 0644}, {0640, 0604}}) {
        SCOPED_TRACE(std::to_string(predmety) + " " + std::to_string(mistnost));
        DocasnaSlozka s;
        saves::uloz(s.cesta(), stary);
        ::chmod((s / "save_o.sav").c_str(), predmety);
        ::chmod((s / "save_m.sav").c_str(), mistnost);
        saves::uloz(s.cesta(), novy);
        EXPECT_EQ(saves::nacti(s.cesta()), novy);
        EXPECT_EQ(rezim(s / "save_o.sav"), predmety);
        EXPECT_EQ(rezim(s / "save_m.sav"), mistnost);
    }
    ::umask(puvodniMaska);
}

// Something other than a save's own file at a name a save uses, a folder above all: a load
// reads the whole pair, and a save goes through. An empty folder is removed; one with
// contents is moved aside with them.
TEST(Slot, AStrayFolderAtAnyNameOfTheSlotIsSteppedAround) {
    enum class Co { prazdna, plna, fifo };
    const char* jmena[] = {"save_o.sav.new", "save_m.sav.tmp", "save_m.sav.new", "save_o.sav", "save_m.sav"};
    for (const char* jmeno : jmena) {
        for (const Co co : {Co::prazdna, Co::plna, Co::fifo}) {
            const bool slot = std::string_view(jmeno).size() == 10;  // save_o.sav, save_m.sav
            if (slot && co == Co::fifo) continue;  // a FIFO in the slot: the error box, elsewhere
            SCOPED_TRACE(std::string(jmeno) + (co == Co::prazdna ? ": an empty folder" : co == Co::plna ? ": a folder with a file" : ": a FIFO"));
            DocasnaSlozka s;
            saves::uloz(s.cesta(), stary);
            const fs::path f = s / jmeno;
            fs::remove(f);
            if (co == Co::fifo) {
                ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0);
            } else {
                fs::create_directory(f);
                if (co == Co::plna) std::ofstream(f / "poznamka.txt") << "kept";
            }
            if (slot) {
                try {
                    saves::nacti(s.cesta());
                    ADD_FAILURE() << "a load of half a slot went through";
                } catch (const saves::Chyba& e) {
                    EXPECT_STREQ(e.what(), "File access denied.");
                }
            } else {
                EXPECT_EQ(saves::nacti(s.cesta()), stary);
            }
            try {
                saves::uloz(s.cesta(), novy);
            } catch (const saves::Chyba& e) {
                ADD_FAILURE() << "the save failed: " << e.what();
            }
            EXPECT_EQ(saves::nacti(s.cesta()), novy);
            Soubory ocekavane = jenSlot;
            if (co == Co::plna) {
                ocekavane.insert(std::string(jmeno) + ".stray");
                EXPECT_EQ(s.cti(std::string(jmeno) + ".stray/poznamka.txt"), "kept");
            }
            EXPECT_EQ(s.soubory(), ocekavane);
        }
    }
}

// A slot kept beyond its folder as well (the page's): its lock is taken before the first step
// and let go after the last, whatever came of it; a save succeeds only once the kept copy has
// the pair the folder has; a refusal there is the save's error box.
std::vector<std::string> zKeptu;
const char* kZacatku = nullptr;
const char* kZapisu = nullptr;
const char* keptZacni(bool ulozit) {
    zKeptu.push_back(ulozit ? "begin save" : "begin load");
    return kZacatku;
}
const char* keptZapis(std::string_view o, std::string_view m) {
    zKeptu.push_back("write " + std::to_string(o.size()) + " " + std::string(m));
    return kZapisu;
}
void keptSkonci() { zKeptu.push_back("end"); }

TEST(Slot, AKeptSlotTakesPartInEverySaveAndLoad) {
    DocasnaSlozka s;
    const saves::Uloziste predchozi = saves::nastavUloziste({keptZacni, keptZapis, keptSkonci});
    std::size_t kroku = 0;
    Zasah z([&](const saves::Udalost&) {
        ++kroku;
        return 0;
    });
    const auto chyba = [&](auto&& f) {
        zKeptu.clear();
        kroku = 0;
        try {
            f();
        } catch (const saves::Chyba& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(chyba([&] { saves::uloz(s.cesta(), stary); }), "");
    EXPECT_EQ(zKeptu, (std::vector<std::string>{"begin save", "write 72 salmo", "end"}));
    EXPECT_EQ(chyba([&] { EXPECT_EQ(saves::nacti(s.cesta()), stary); }), "");
    EXPECT_EQ(zKeptu, (std::vector<std::string>{"begin load", "end"}));
    // The kept copy refuses the pair: the box, the lock let go.
    kZapisu = "Disk full.";
    EXPECT_EQ(chyba([&] { saves::uloz(s.cesta(), novy); }), "Disk full.");
    EXPECT_EQ(zKeptu, (std::vector<std::string>{"begin save", "write 72 sborovna", "end"}));
    kZapisu = nullptr;
    // Not begun: no step of the folder runs, and there is nothing to let go.
    kZacatku = "File access denied.";
    EXPECT_EQ(chyba([&] { saves::uloz(s.cesta(), treti); }), "File access denied.");
    EXPECT_EQ(chyba([&] { saves::nacti(s.cesta()); }), "File access denied.");
    EXPECT_EQ(zKeptu, (std::vector<std::string>{"begin load"}));
    EXPECT_EQ(kroku, 0u);
    kZacatku = nullptr;
    saves::nastavUloziste(predchozi);
}

// --- Two instances on one slot -------------------------------------------------------------------

// One byte at a time between the test and its child processes. A read gives up after a while
// so that a child that never answers fails the test instead of hanging it.
class Roura {
public:
    Roura() {
        if (::pipe(fd_) != 0) throw std::runtime_error("pipe");
    }
    ~Roura() {
        ::close(fd_[0]);
        ::close(fd_[1]);
    }
    Roura(const Roura&) = delete;
    Roura& operator=(const Roura&) = delete;
    void posli(char c) const { (void)!::write(fd_[1], &c, 1); }
    // The next byte, or 0 when none came within 20 seconds.
    char cekej() const {
        pollfd p{fd_[0], POLLIN, 0};
        char c = 0;
        if (::poll(&p, 1, 20000) == 1 && ::read(fd_[0], &c, 1) == 1) return c;
        return 0;
    }

private:
    int fd_[2];
};

// Runs `f` in a child process with the hook `z`; `f` returns the child's exit status.
template <class F> pid_t potomek(saves::Zasah z, F&& f) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        saves::nastavZasah(std::move(z));
        int status = 9;
        try {
            status = f();
        } catch (...) {
            status = 8;  // an error box
        }
        ::_exit(status);
    }
    return pid;
}
int konec(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

const Pozice ctvrty = pozice(7000, "ch21");

// A save or a load of one instance: the game it saves, or the game its load must give.
struct Akce {
    bool ulozit;
    Pozice hra;
    int operator()(const std::string& slozka) const {
        if (ulozit) {
            saves::uloz(slozka, hra);
            return 0;
        }
        return saves::nacti(slozka) == hra ? 0 : 3;
    }
};

// One instance is held just before each of its steps in turn (the lock already taken), and a
// second one saves or loads meanwhile: a second save or any save beside a load waits for the
// first to end, two loads do not wait; each load gives one whole game, the one the slot held
// when it began, and the slot ends as the game saved last. The same while the first instance
// finishes a save that an earlier one left interrupted after its commit.
TEST(Slot, ASecondInstanceWaitsForTheFirstAtEveryStep) {
    struct Pripad {
        const char* co;
        bool prerusena;    // the slot holds `novy` committed but not yet in place, over `stary`
        Akce prvni, druhy;
        bool ceka;         // the second instance must wait for the first
        Pozice konec;      // the slot afterwards
    };
    const Pripad pripady[] = {
        {"save beside save", false, {true, treti}, {true, ctvrty}, true, ctvrty},
        {"load beside save", false, {true, treti}, {false, treti}, true, treti},
        {"save beside load", false, {false, stary}, {true, ctvrty}, true, ctvrty},
        {"load beside load", false, {false, stary}, {false, stary}, false, stary},
        {"save beside a save finishing another", true, {true, treti}, {true, ctvrty}, true, ctvrty},
        {"load beside a save finishing another", true, {true, treti}, {false, treti}, true, treti},
        {"save beside a load of an interrupted save", true, {false, novy}, {true, ctvrty}, true, ctvrty},
    };
    const auto prvniKroky = krokyUlozeni(stary, novy);
    const std::size_t mezi = index(prvniKroky, Krok::presunMistnosti);
    ASSERT_LT(mezi, prvniKroky.size());
    const auto priprav = [&](const DocasnaSlozka& s, bool prerusena) {
        saves::uloz(s.cesta(), stary);
        if (prerusena) {
            ASSERT_TRUE(spadniPred(mezi, [&] { saves::uloz(s.cesta(), novy); }));
        }
    };

    for (const Pripad& p : pripady) {
        std::vector<saves::Udalost> kroky;
        {
            DocasnaSlozka s;
            priprav(s, p.prerusena);
            Zasah z([&](const saves::Udalost& u) {
                kroky.push_back(u);
                return 0;
            });
            ASSERT_EQ(p.prvni(s.cesta()), 0);
        }
        ASSERT_EQ(kroky.at(0).krok, Krok::zamceni);
        for (std::size_t n = 1; n < kroky.size(); ++n) {
            SCOPED_TRACE(std::string(p.co) + ", first held before step " + std::to_string(n) + ": " +
                         jmeno(kroky[n].krok) + " " + kroky[n].soubor);
            DocasnaSlozka s;
            priprav(s, p.prerusena);
            const Roura drzen, pust, druhyHlasi;

            std::size_t k = 0;
            const pid_t a = potomek(
                [&](const saves::Udalost&) {
                    if (k++ == n) {
                        drzen.posli('h');
                        pust.cekej();
                    }
                    return 0;
                },
                [&] { return p.prvni(s.cesta()); });
            ASSERT_EQ(drzen.cekej(), 'h');

            // The second instance tells when its first try at the lock failed, and when it is done.
            std::size_t pokusy = 0;
            const pid_t b = potomek(
                [&](const saves::Udalost& u) {
                    if (u.krok == Krok::zamceni && ++pokusy == 2) druhyHlasi.posli('w');
                    return 0;
                },
                [&] {
                    const int r = p.druhy(s.cesta());
                    druhyHlasi.posli('d');
                    return r;
                });
            const char prvniZprava = druhyHlasi.cekej();
            EXPECT_EQ(prvniZprava, p.ceka ? 'w' : 'd');
            pust.posli('g');
            EXPECT_EQ(konec(a), 0);
            EXPECT_EQ(konec(b), 0);

            EXPECT_EQ(saves::nacti(s.cesta()), p.konec);
            EXPECT_EQ(s.soubory(), jenSlot);
        }
    }
}

// Two instances saving over and over and a third loading meanwhile, with no hook: every save
// succeeds and every load gives one whole game of the three.
TEST(Slot, TwoInstancesSavingAndOneLoadingNeverMixTheSlot) {
    DocasnaSlozka s;
    saves::uloz(s.cesta(), stary);
    constexpr int kola = 150;
    const auto ukladej = [&](const Pozice& hra) {
        return potomek({}, [&] {
            for (int i = 0; i < kola; ++i) saves::uloz(s.cesta(), hra);
            return 0;
        });
    };
    const pid_t a = ukladej(novy), b = ukladej(treti);
    const pid_t c = potomek({}, [&] {
        for (int i = 0; i < 2 * kola; ++i) {
            const Pozice p = saves::nacti(s.cesta());
            if (p != stary && p != novy && p != treti) return 3;
        }
        return 0;
    });
    EXPECT_EQ(konec(a), 0);
    EXPECT_EQ(konec(b), 0);
    EXPECT_EQ(konec(c), 0);
    const Pozice p = saves::nacti(s.cesta());
    EXPECT_TRUE(p == novy || p == treti);
    EXPECT_EQ(s.soubory(), jenSlot);
}

// The folder locked by another instance for longer than a save waits: the error box, and
// neither the slot nor its files changed. A shared lock lets loads through, not saves.
TEST(Slot, ALockHeldTooLongIsRefusedWithFileAccessDenied) {
    DocasnaSlozka s;
    saves::uloz(s.cesta(), stary);
    const auto predchozi = saves::nastavCekani(std::chrono::milliseconds(100));
    const auto odmitnuto = [&](auto&& f) {
        try {
            f();
        } catch (const saves::Chyba& e) {
            return std::string(e.what());
        }
        return std::string("done");
    };
    const auto ulozit = [&] { saves::uloz(s.cesta(), novy); };
    const auto nacist = [&] { EXPECT_EQ(saves::nacti(s.cesta()), stary); };
    for (const int druh : {LOCK_EX, LOCK_SH}) {
        SCOPED_TRACE(druh == LOCK_EX ? "exclusive" : "shared");
        const int fd = ::open(s.cesta().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, druh), 0);
        EXPECT_EQ(odmitnuto(ulozit), "File access denied.");
        EXPECT_EQ(odmitnuto(nacist), druh == LOCK_EX ? "File access denied." : "done");
        ::close(fd);
        EXPECT_EQ(saves::nacti(s.cesta()), stary);
        EXPECT_EQ(s.soubory(), jenSlot);
    }
    saves::nastavCekani(predchozi);
    saves::uloz(s.cesta(), novy);
    EXPECT_EQ(saves::nacti(s.cesta()), novy);
}

// A file system that cannot lock at all (flock answering ENOLCK or EOPNOTSUPP) still saves
// and loads, unlocked, as before there was a lock.
TEST(Slot, AFolderThatCannotBeLockedStillSavesAndLoads) {
    for (const int cislo : {ENOLCK, EOPNOTSUPP, EBADF}) {
        SCOPED_TRACE(cislo);
        DocasnaSlozka s;
        Zasah z(selze(Krok::zamceni, "", cislo));
        saves::uloz(s.cesta(), stary);
        saves::uloz(s.cesta(), novy);
        EXPECT_EQ(saves::nacti(s.cesta()), novy);
        EXPECT_EQ(s.soubory(), jenSlot);
    }
}

// Where the folder cannot be flock'ed (flock answering as NFS does for a folder opened for
// reading, or a file system without flock), the lock file keeps two instances apart all the
// same: every save succeeds, every load gives one whole game, and no lock file is left.
TEST(Slot, WhereTheFolderCannotBeLockedALockFileKeepsTheSlotWhole) {
    for (const int cislo : {EBADF, ENOLCK, EOPNOTSUPP}) {
        SCOPED_TRACE(cislo);
        const saves::Zasah bezSlozky = [cislo](const saves::Udalost& u) {
            return u.krok == Krok::zamceni && u.soubor.empty() ? cislo : 0;
        };
        DocasnaSlozka s;
        saves::uloz(s.cesta(), stary);
        constexpr int kola = 40;
        const auto ukladej = [&](const Pozice& hra) {
            return potomek(bezSlozky, [&] {
                for (int i = 0; i < kola; ++i) saves::uloz(s.cesta(), hra);
                return 0;
            });
        };
        const pid_t a = ukladej(novy), b = ukladej(treti);
        const pid_t c = potomek(bezSlozky, [&] {
            for (int i = 0; i < 2 * kola; ++i) {
                const Pozice p = saves::nacti(s.cesta());
                if (p != stary && p != novy && p != treti) return 3;
            }
            return 0;
        });
        EXPECT_EQ(konec(a), 0);
        EXPECT_EQ(konec(b), 0);
        EXPECT_EQ(konec(c), 0);
        const Pozice p = saves::nacti(s.cesta());
        EXPECT_TRUE(p == novy || p == treti);
        EXPECT_EQ(s.soubory(), jenSlot);
    }
}

// The lock file held by another instance for longer than a save waits: the error box and the
// slot unchanged; held shared, it lets loads through, not saves.
TEST(Slot, ALockFileHeldTooLongIsRefusedWithFileAccessDenied) {
    DocasnaSlozka s;
    saves::uloz(s.cesta(), stary);
    Zasah z([](const saves::Udalost& u) { return u.krok == Krok::zamceni && u.soubor.empty() ? EBADF : 0; });
    const auto predchozi = saves::nastavCekani(std::chrono::milliseconds(100));
    const auto odmitnuto = [&](auto&& f) {
        try {
            f();
        } catch (const saves::Chyba& e) {
            return std::string(e.what());
        }
        return std::string("done");
    };
    for (const short druh : {F_WRLCK, F_RDLCK}) {
        SCOPED_TRACE(druh == F_WRLCK ? "exclusive" : "shared");
        const int fd = ::open((s / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        struct flock l {};
        l.l_type = druh;
        l.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &l), 0);
        EXPECT_EQ(odmitnuto([&] { saves::uloz(s.cesta(), novy); }), "File access denied.");
        EXPECT_EQ(odmitnuto([&] { EXPECT_EQ(saves::nacti(s.cesta()), stary); }),
                  druh == F_WRLCK ? "File access denied." : "done");
        ::close(fd);
        ::unlink((s / "save.lock").c_str());
        EXPECT_EQ(saves::nacti(s.cesta()), stary);
    }
    saves::nastavCekani(predchozi);
    saves::uloz(s.cesta(), novy);
    EXPECT_EQ(saves::nacti(s.cesta()), novy);
    EXPECT_EQ(s.soubory(), jenSlot);
}

}  // namespace
}  // namespace kravalon::test
