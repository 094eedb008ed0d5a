// The journal: a replay on a fresh core rebuilds the game exactly, a command taken back leaves
// exactly the game before it, and a journal file that is not whole gives no game at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "tests/game/fake_host.h"

namespace kravalon::test {
namespace {

// Everything the player can see of a game, and what the next events depend on.
struct Snimek {
    Stav stav;
    std::uint32_t semeno;
    std::array<std::vector<std::string>, 6> pane;
    CommandLine Edit1;
    bool vlevo, Novhra1, Uloitstvajchru1, posledni;
    explicit Snimek(const Hra& h)
        : stav(h.stav), semeno(h.semeno),
          pane{h.okno.Memo1.radky, h.okno.Memo2.radky, h.okno.Memo3.radky, h.okno.Memo4.radky,
               h.okno.Memo5.radky, h.okno.Memo6.radky},
          Edit1(h.okno.Edit1), vlevo(h.okno.Memo4VlevoZarovnano), Novhra1(h.okno.Novhra1),
          Uloitstvajchru1(h.okno.Uloitstvajchru1), posledni(h.posledniOtevreno()) {}
};

void ocekavejStejne(const Snimek& a, const Snimek& b) {
    EXPECT_EQ(a.stav.mistnost, b.stav.mistnost);
    EXPECT_EQ(a.stav.rozehrano, b.stav.rozehrano);
    EXPECT_EQ(a.stav.pocet_reklam, b.stav.pocet_reklam);
    EXPECT_EQ(a.stav.predmety, b.stav.predmety);
    EXPECT_EQ(a.semeno, b.semeno);
    for (std::size_t i = 0; i < a.pane.size(); ++i) EXPECT_EQ(a.pane[i], b.pane[i]) << "Memo" << i + 1;
    EXPECT_EQ(a.Edit1.text, b.Edit1.text);
    EXPECT_EQ(a.Edit1.readOnly, b.Edit1.readOnly);
    EXPECT_EQ(a.vlevo, b.vlevo);
    EXPECT_EQ(a.Novhra1, b.Novhra1);
    EXPECT_EQ(a.Uloitstvajchru1, b.Uloitstvajchru1);
    EXPECT_EQ(a.posledni, b.posledni);
}

// A fresh core given the journal of `h`: the same game, down to each pane's clears where `h`
// was never restored in place (which moves them on).
void ocekavejStejnyPoPrehrani(const Hra& h, bool smazani = true) {
    FakeHost host;
    Hra nova{host, zdroj() + "/data/", "save/"};
    ASSERT_TRUE(nova.prehraj(h.denik(), host));
    ocekavejStejne(Snimek(nova), Snimek(h));
    const std::pair<const Pane*, const Pane*> pane[] = {
        {&nova.okno.Memo1, &h.okno.Memo1}, {&nova.okno.Memo2, &h.okno.Memo2}, {&nova.okno.Memo3, &h.okno.Memo3},
        {&nova.okno.Memo4, &h.okno.Memo4}, {&nova.okno.Memo5, &h.okno.Memo5}, {&nova.okno.Memo6, &h.okno.Memo6}};
    if (smazani) {
        for (const auto& [a, b] : pane) EXPECT_EQ(a->smazani, b->smazani);
    }
    EXPECT_EQ(nova.denik(), h.denik());
    // Nothing was asked of the window system: every answer came from the journal.
    EXPECT_TRUE(host.odpovedi.empty());
}

std::vector<std::string> radkySouboru(const std::string& cesta) {
    std::ifstream f(cesta);
    std::vector<std::string> r;
    for (std::string s; std::getline(f, s);)
        if (!s.starts_with('#')) r.push_back(s);  // a comment of the transcript
    return r;
}

// A line as the line protocol takes it: a menu command or a command line, each box answered Yes.
void hraj(Spustena& s, const std::string& radek) {
    constexpr std::pair<std::string_view, Polozka> menu[] = {
        {":nova", Polozka::Novhra1}, {":nacist", Polozka::Nastuloenouhru1}, {":ulozit", Polozka::Uloitstvajchru1},
        {":about", Polozka::About1}, {":napoveda", Polozka::napov},        {":pribeh", Polozka::Pbh1},
        {":prikazy", Polozka::Pkazy1}};
    if (s.hra.posledniOtevreno()) s.hra.aktivace();
    for (const auto& [slovo, p] : menu) {
        if (radek == slovo) {
            s.host.odpovedi.push_back(true);
            s.hra.menu(p);
            s.host.odpovedi.clear();
            return;
        }
    }
    s.pis(radek);
}

const std::vector<std::string>& pruchod() {
    static const std::vector<std::string> r = radkySouboru(zdroj() + "/tests/e2e/walkthrough.in");
    return r;
}

// The walkthrough up to the command that places the bomb, without it.
std::vector<std::string> kBombe() {
    const auto& r = pruchod();
    auto i = std::find(r.rbegin(), r.rend(), "nainstaluj bombu");
    return {r.begin(), i.base() - 1};
}

TEST(Denik, PruchodHrouSePrehrajeStejnePoKazdemPrikazu) {
    Spustena s;
    ASSERT_GT(pruchod().size(), 100u);
    for (std::size_t i = 0; i < pruchod().size(); ++i) {
        SCOPED_TRACE(pruchod()[i]);
        hraj(s, pruchod()[i]);
        ocekavejStejnyPoPrehrani(s.hra);
        if (HasFailure()) return;
    }
    EXPECT_TRUE(s.hra.okno.Edit1.readOnly) << "the walkthrough ends with the bomb placed";
}

// Random games: any command, menu item, box answer and activation, saves and loads among them.
TEST(Denik, NahodneHrySePrehrajiStejne) {
    const std::vector<std::string> prikazy = {
        "s", "j", "v", "z", "n", "d", "sever", "zapad", "mluv", "seber bramborak", "seber limonadu",
        "seber cistic", "seber placatici", "seber dratek", "seber sroubovak", "seber pajku", "daruj limonadu",
        "daruj placatici", "daruj bramborak", "daruj cistic", "otevri dvere", "otevri vytrynu", "otevri skrinku",
        "pouzij dratek", "pouzij pacidlo", "zkoumej kresbu", "zkoumej klic", "sestroj bombu", "nainstaluj bombu",
        "konec", "", "xyz", "seber  bramborak"};
    const Polozka polozky[] = {Polozka::Novhra1, Polozka::Nastuloenouhru1, Polozka::Uloitstvajchru1,
                               Polozka::Konec1,  Polozka::napov,           Polozka::About1,
                               Polozka::Pbh1,    Polozka::Pkazy1};
    std::mt19937 nahoda(25);
    for (int hra = 0; hra < 30; ++hra) {
        SCOPED_TRACE("game " + std::to_string(hra));
        std::filesystem::remove_all("save");
        std::filesystem::create_directory("save");
        struct : Spustena {
        } s;
        // A seed of its own from the program's start, as a front end could give it.
        const Denik prazdny{static_cast<std::uint32_t>(nahoda()), {}};
        ASSERT_TRUE(s.hra.obnov(prazdny));
        s.hra.aktivace();
        for (int k = 0; k < 150; ++k) {
            const unsigned co = nahoda() % 20;
            if (co < 12) {
                s.pis(prikazy[nahoda() % prikazy.size()]);
            } else if (co < 18) {
                for (int i = 0; i < 2; ++i) s.host.odpovedi.push_back(nahoda() % 2 == 0);
                s.hra.menu(polozky[nahoda() % std::size(polozky)]);
                s.host.odpovedi.clear();
            } else if (co == 18) {
                s.hra.aktivace();
            } else {
                // The slot taken away under a running game: loads and saves fail.
                std::filesystem::remove_all("save");
                if (nahoda() % 2) std::filesystem::create_directory("save");
            }
        }
        ASSERT_TRUE(s.hra.denik().maPrikaz());
        ocekavejStejnyPoPrehrani(s.hra, false);
        if (HasFailure()) break;
    }
    std::filesystem::create_directories("save");
}

// A load replayed takes what it read then, whatever the slot holds now; a replayed save writes nothing.
TEST(Denik, PrehraniNesahaNaUlozenouHru) {
    NovaHra s;
    s.pis("z");
    s.hra.menu(Polozka::Uloitstvajchru1);
    s.pis("seber bramborak");
    s.hra.menu(Polozka::Nastuloenouhru1);
    s.pis("v");
    const auto slot = [] {
        std::ifstream o("save/save_o.sav", std::ios::binary), m("save/save_m.sav", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(o), {}) + "|" +
               std::string(std::istreambuf_iterator<char>(m), {});
    };
    const std::string ulozeno = slot();
    ASSERT_EQ(ulozeno.substr(ulozeno.find('|')), "|salmo");

    std::filesystem::remove("save/save_m.sav");
    std::filesystem::remove("save/save_o.sav");
    ocekavejStejnyPoPrehrani(s.hra);
    EXPECT_FALSE(std::filesystem::exists("save/save_o.sav"));
    EXPECT_FALSE(std::filesystem::exists("save/save_m.sav"));
}

// Each kind of event taken back leaves the game exactly as it was before it.
TEST(Denik, ZpetVraciStavPredPrikazem) {
    struct Pripad {
        const char* co;
        std::vector<std::string> predtim;  // played first, as the line protocol would
        std::string prikaz;
    };
    const std::vector<Pripad> pripady = {
        {"a walk", {":nova"}, "z"},
        {"a take", {":nova", "z"}, "seber bramborak"},
        {"a trade", {":nova", "z", "seber limonadu", "v", "s", "s", "v", "s"}, "daruj limonadu"},
        {"a box answered", {":nova", "z"}, ":nova"},
        {"a save", {":nova", "z"}, ":ulozit"},
        {"a load", {":nova", "z", ":ulozit", "v"}, ":nacist"},
        {"About", {":nova", "z"}, ":about"},
        {"the bomb", kBombe(), "nainstaluj bombu"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        Spustena s;
        for (const std::string& r : p.predtim) hraj(s, r);
        const Snimek pred(s.hra);
        hraj(s, p.prikaz);
        ASSERT_TRUE(Snimek(s.hra).pane != pred.pane || s.hra.semeno != pred.semeno) << "the command changed the game";
        ASSERT_TRUE(s.hra.zpet());
        ocekavejStejne(Snimek(s.hra), pred);
        // And the game goes on from there as it would have.
        hraj(s, p.prikaz);
        ocekavejStejnyPoPrehrani(s.hra, false);
    }
}

TEST(Denik, ZpetPoBombeZavrenemOkneAZpetAzNaZacatek) {
    Spustena s;
    const Snimek uvod(s.hra);
    for (const std::string& r : kBombe()) hraj(s, r);
    hraj(s, "nainstaluj bombu");
    ASSERT_TRUE(s.hra.posledniOtevreno());
    s.hra.aktivace();  // the final window gives the focus back: the intro reset
    EXPECT_EQ(s.hra.stav.mistnost, "uvod");
    ASSERT_TRUE(s.hra.zpet());
    EXPECT_EQ(s.hra.stav.mistnost, "elm");
    EXPECT_FALSE(s.hra.okno.Edit1.readOnly);
    EXPECT_TRUE(s.hra.okno.Novhra1);
    EXPECT_FALSE(s.hra.posledniOtevreno());

    // Back command by command; the side windows and the intro's commands changed nothing and are
    // no command to take back.
    std::size_t zpet = 1;
    while (s.hra.zpet()) ++zpet;
    EXPECT_GT(zpet, 100u);
    EXPECT_LE(zpet, pruchod().size());
    ocekavejStejne(Snimek(s.hra), uvod);
    EXPECT_FALSE(s.hra.zpet());
}

// Undo draws every pane anew: each reads as cleared since anything a front end drew.
TEST(Denik, ZpetOznaciPaneJakoSmazane) {
    NovaHra s;
    s.pis("z");
    const Revize log = s.hra.okno.Memo4.revize(), popis = s.hra.okno.Memo1.revize();
    s.pis("seber bramborak");
    ASSERT_TRUE(s.hra.zpet());
    EXPECT_TRUE(s.hra.okno.Memo4.smazanoOd(log));
    EXPECT_TRUE(s.hra.okno.Memo1.smazanoOd(popis));
}

// --- The journal as a file -----------------------------------------------------------------

Denik denikPruchodu() {
    Spustena s;
    for (const std::string& r : pruchod()) hraj(s, r);
    return s.hra.denik();
}

TEST(DenikSoubor, ZapisAPrecteniDajiTentyzDenik) {
    NovaHra s;
    s.pis("seber  %bramborak\t\x01 ř");
    s.hra.menu(Polozka::Uloitstvajchru1);
    std::filesystem::remove_all("save");
    s.hra.menu(Polozka::Uloitstvajchru1);  // fails: "Invalid filename" recorded
    s.hra.menu(Polozka::Nastuloenouhru1);
    s.host.odpovedi.push_back(false);
    s.hra.menu(Polozka::Novhra1);
    std::filesystem::create_directories("save");
    ASSERT_EQ(s.host.chyby.size(), 2u);
    for (const Denik& d : {s.hra.denik(), denikPruchodu()}) {
        const std::string soubor = zapisDeniku(d);
        const CteniDeniku c = ctiDenik(soubor);
        ASSERT_EQ(c.vada, VadaDeniku::zadna);
        ASSERT_TRUE(c.denik);
        EXPECT_EQ(*c.denik, d);
        EXPECT_EQ(std::count(soubor.begin(), soubor.end(), '\n'), static_cast<std::ptrdiff_t>(d.zaznamy.size() + 3));
    }
}

// A file cut anywhere, or with any byte changed, gives no journal: never a shorter game.
TEST(DenikSoubor, UseknutyNeboPoskozenySeOdmitne) {
    const std::string soubor = zapisDeniku(denikPruchodu());
    for (std::size_t n = 0; n < soubor.size(); ++n) {
        const CteniDeniku c = ctiDenik(std::string_view(soubor).substr(0, n));
        ASSERT_FALSE(c.denik) << "cut at " << n;
        ASSERT_TRUE(c.vada == VadaDeniku::neuplny || c.vada == VadaDeniku::poskozeny) << n;
    }
    EXPECT_EQ(ctiDenik(soubor.substr(0, soubor.size() / 2)).vada, VadaDeniku::neuplny);
    for (std::size_t i = 0; i < soubor.size(); i += 7) {
        std::string zmeneny = soubor;
        zmeneny[i] = static_cast<char>(zmeneny[i] ^ 0x04);
        ASSERT_FALSE(ctiDenik(zmeneny).denik) << "byte " << i;
    }
    std::string jina = soubor;
    jina.replace(jina.find("verze 1"), 7, "verze 2");
    EXPECT_EQ(ctiDenik(jina).vada, VadaDeniku::jinaVerze);
    EXPECT_EQ(ctiDenik(std::string(nejvetsiDenik + 1, 'a')).vada, VadaDeniku::velky);
    EXPECT_EQ(ctiDenik("PNG\x89 whatever\n").vada, VadaDeniku::poskozeny);
    for (const VadaDeniku v : {VadaDeniku::neuplny, VadaDeniku::poskozeny, VadaDeniku::jinaVerze, VadaDeniku::velky})
        EXPECT_FALSE(textVady(v).empty());
}

// A whole file whose events do not fit the game (an answer missing, one too many) is refused
// by the replay, and the running game stays as it was.
TEST(DenikSoubor, DenikKteryNesediSeNeprehraje) {
    NovaHra s;
    s.pis("z");
    s.pis("seber bramborak");
    const Snimek pred(s.hra);
    Denik d = s.hra.denik();
    Denik bezOdpovedi = d;
    bezOdpovedi.zaznamy.push_back(zaznamDruhu(Zaznam::Druh::menu, {}, Polozka::Novhra1));  // its box's answer missing
    Denik odpovedNavic = d;
    odpovedNavic.zaznamy[1].odpovedi.push_back({Odpoved::Druh::ano, {}});
    Denik spatnaPozice = d;
    spatnaPozice.zaznamy.push_back(zaznamDruhu(Zaznam::Druh::menu, {}, Polozka::Nastuloenouhru1));
    spatnaPozice.zaznamy.back().odpovedi.push_back({Odpoved::Druh::nahrano, "kratke"});
    for (const Denik* spatny : {&bezOdpovedi, &odpovedNavic, &spatnaPozice}) {
        EXPECT_FALSE(s.hra.obnov(*spatny));
        ocekavejStejne(Snimek(s.hra), pred);
        EXPECT_EQ(s.hra.denik(), d);
    }
    EXPECT_TRUE(s.hra.obnov(d));
    ocekavejStejne(Snimek(s.hra), pred);
}

}  // namespace
}  // namespace kravalon::test
