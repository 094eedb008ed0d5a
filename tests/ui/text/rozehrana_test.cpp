// The game kept beside the game folder: the last run's game continued at the next start, a
// journal file that cannot be used said in one line and left alone, the transcript of --zaznam.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "ui/text/soubory_hry.h"
#include "ui/text/terminal.h"
#include "ui/zaznam_hry.h"

namespace kravalon {
namespace {

int sirka() { return 0; }  // a person's terminal, lines not wrapped

std::string cti(const std::string& cesta) {
    std::ifstream f(cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::vector<std::string> radky(const std::string& text) {
    std::vector<std::string> r;
    std::istringstream in(text);
    for (std::string s; std::getline(in, s);) r.push_back(s);
    return r;
}

// One run of the line mode at a terminal, in the test's working folder, keeping the journal.
struct Beh {
    std::istringstream in;
    std::ostringstream out;
    Terminal t;
    explicit Beh(const std::string& vstup) : in(vstup), t(in, out, false) {
        t.naTerminalu(sirka);
        t.soubory().denik = souborRozehrane;
        t.beh();
    }
};

constexpr std::string_view nabidka = "Rozehranou hru z minula obnovíš příkazem :pokracovat.";

TEST(Rozehrana, DalsiBehPokracujeVeStejneHre) {
    std::filesystem::remove(souborRozehrane);
    Beh prvni(":nova\nz\nseber bramborak\nv\n");
    ASSERT_TRUE(std::filesystem::exists(souborRozehrane));
    EXPECT_EQ(prvni.out.str().find(nabidka), std::string::npos) << "nothing to continue in the first run";

    Beh druhy(":pokracovat\n");
    EXPECT_NE(druhy.out.str().find(std::string(nabidka) + "\n"), std::string::npos);
    EXPECT_NE(druhy.out.str().find("[Pokračuješ v rozehrané hře]"), std::string::npos);
    const Hra& a = prvni.t.hra();
    const Hra& b = druhy.t.hra();
    EXPECT_EQ(b.stav, a.stav);
    EXPECT_EQ(b.semeno, a.semeno);
    EXPECT_EQ(b.okno.Memo4.radky, a.okno.Memo4.radky);
    EXPECT_EQ(b.okno.Memo1.radky, a.okno.Memo1.radky);
    EXPECT_EQ(b.okno.Memo3.radky, a.okno.Memo3.radky);
    EXPECT_EQ(b.okno.Uloitstvajchru1, a.okno.Uloitstvajchru1);

    // A run that starts a game of its own instead gives up the old one.
    Beh treti(":nova\n");
    Beh ctvrty(":pokracovat\n");
    EXPECT_NE(ctvrty.out.str().find("[Pokračuješ v rozehrané hře]"), std::string::npos);
    EXPECT_EQ(ctvrty.t.hra().okno.Memo4.radky, std::vector<std::string>{">> Spuštění hry"});
}

// Looking at a side window or taking nothing back keeps the last run's game on offer.
TEST(Rozehrana, NabidkaTrvaDoPrvnihoPrikazu) {
    std::filesystem::remove(souborRozehrane);
    Beh(":nova\nz\n");
    Beh(":pribeh\n:zpet\n");
    Beh posledni(":pokracovat\n");
    EXPECT_EQ(posledni.t.hra().stav.mistnost, "salmo");
    Beh(":nova\n:pokracovat\n");
    Beh dalsi("");
    EXPECT_NE(dalsi.out.str().find(nabidka), std::string::npos);
}

// A journal cut, corrupt, from another version or too big: one line, no offer, a fresh game, and
// the file is replaced only once this run has a command.
TEST(Rozehrana, VadnyDenikJedenRadekANicVic) {
    std::filesystem::remove(souborRozehrane);
    Beh(":nova\nz\nseber bramborak\n");
    const std::string cely = cti(souborRozehrane);
    const std::string nejvic(nejvetsiDenik + 10, 'x');
    struct Pripad {
        std::string obsah;
        VadaDeniku vada;
    };
    std::string jinaVerze = cely;
    jinaVerze.replace(jinaVerze.find("verze 1"), 7, "verze 7");
    std::string poskozeny = cely;
    poskozeny[poskozeny.find("seber")] = 'S';
    const Pripad pripady[] = {
        {cely.substr(0, cely.size() - 5), VadaDeniku::neuplny},
        {poskozeny, VadaDeniku::poskozeny},
        {jinaVerze, VadaDeniku::jinaVerze},
        {nejvic, VadaDeniku::velky},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(textVady(p.vada));
        std::ofstream(souborRozehrane, std::ios::binary) << p.obsah;
        Beh b(":pokracovat\n:napoveda\n");
        const std::string out = b.out.str();
        const std::size_t i = out.find(std::string(textVady(p.vada)) + "\n");
        ASSERT_NE(i, std::string::npos) << out.substr(0, 2000);
        EXPECT_EQ(out.find("Rozehraná hra se nedá", i + 1), std::string::npos) << "said once";
        EXPECT_EQ(out.find(nabidka), std::string::npos);
        EXPECT_NE(out.find("[Není rozehraná hra, ve které pokračovat]"), std::string::npos);
        EXPECT_EQ(b.t.hra().stav.mistnost, "uvod");
        EXPECT_EQ(cti(souborRozehrane), p.obsah) << "a side window is no command: the file stays";
        EXPECT_TRUE(std::filesystem::is_empty("save"));
    }
}

// A crash at any moment leaves the last whole journal: the temporary file is renamed into place
// only when written whole, and a stale one is not written through.
TEST(Rozehrana, ZapisCelyNahradiSouborAzPoZapsani) {
    std::filesystem::remove("x.hra");
    std::filesystem::create_symlink("/nonexistent/kravalon-target", "x.hra.tmp");
    ASSERT_TRUE(zapisCely("x.hra", "prvni"));
    EXPECT_EQ(cti("x.hra"), "prvni");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("x.hra.tmp")));
    EXPECT_FALSE(std::filesystem::exists("/nonexistent/kravalon-target"));
    EXPECT_FALSE(zapisCely("neni/x.hra", "druhy"));
    EXPECT_EQ(cti("x.hra"), "prvni");
}

// The transcript of the walkthrough is its golden transcript's lines: each command, the log,
// the boxes and the captions of the windows, the description where it changed, nothing else.
TEST(ZaznamHry, PruchodJeRadkyZlatehoPrepisu) {
    const std::string zdroj = KRAVALON_SOURCE_DIR;
    std::string vstup;
    for (const std::string& r : radky(cti(zdroj + "/tests/e2e/walkthrough.in")))
        if (!r.starts_with('#')) vstup += r + "\n";
    std::istringstream in(vstup);
    std::ostringstream out;
    Terminal t(in, out, false);
    t.beh();
    const std::string zaznam = zaznamHry(t.hra().denik(), Mista{});

    // The golden review form without the panes other than the description and without the text of
    // the side windows and the final window. A line typed into the command line after the end is
    // refused: the game took an empty command.
    std::vector<std::string> ocekavane;
    bool vynechat = false, poKonci = false;
    for (const std::string& r : radky(cti(zdroj + "/tests/e2e/walkthrough.out"))) {
        if (r.starts_with("  ")) {
            if (!vynechat) ocekavane.push_back(r);
            continue;
        }
        vynechat = r.starts_with("[") && r != "[Popis]" && !r.starts_with("[Confirm]") && !r.starts_with("[Kravalon]");
        if (r == "[A jak to skončí ....]") poKonci = true;
        if (r == "[Východy]" || r == "[Vidíš]" || r == "[Inventář]" || r == "[Reklama]") continue;
        ocekavane.push_back(poKonci && r.starts_with("» ") && !r.starts_with("» :") ? "»" : r);
    }
    ASSERT_GT(ocekavane.size(), 300u);
    EXPECT_EQ(radky(zaznam), ocekavane);
    EXPECT_NE(zaznam.find("» nainstaluj bombu\n[A jak to skončí ....]\n"), std::string::npos);
}

// --zaznam: the file follows the game after every command, undone commands left out.
TEST(ZaznamHry, SouborPoKazdemPrikazu) {
    std::filesystem::remove("z.txt");
    std::filesystem::remove(souborRozehrane);
    std::istringstream in(":nova\nz\nseber bramborak\n:zpet\nv\n");
    std::ostringstream out;
    Terminal t(in, out, false);
    t.soubory().zaznam = "z.txt";
    t.beh();
    const std::string z = cti("z.txt");
    EXPECT_NE(z.find("» :nova\n>> Spuštění hry\n[Popis]\n"), std::string::npos);
    EXPECT_NE(z.find("» z\n>> Jdeš na západ\n[Popis]\n"), std::string::npos);
    EXPECT_EQ(z.find("bramborak"), std::string::npos);
    EXPECT_NE(z.find("» v\n>> Jdeš na východ\n"), std::string::npos);
    EXPECT_EQ(z, zaznamHry(t.hra().denik(), Mista{}));
    EXPECT_FALSE(std::filesystem::exists(souborRozehrane)) << "without a journal's file, none is written";
}

}  // namespace
}  // namespace kravalon
