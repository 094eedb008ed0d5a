// The full screen is drawn from the chrome table: the menu bar, each drop-down with its items'
// captions and keys, the fixed texts of the main window, the side windows' captions and
// buttons, each shown where a player asks for it.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/text/zalomeni.h"
#include "ui/popis_okna.h"
#include "ui/text/obrazovka.h"

namespace kravalon {
namespace {

// A screen in memory; each key the screen asks for is taken from a queue, and what the
// screen showed at that moment is kept.
class Pamet : public Platno {
public:
    Pamet(int w, int h) : w_(w), h_(h), radky_(static_cast<std::size_t>(h), std::u32string(w, U' ')) {}
    int sirka() const override { return w_; }
    int vyska() const override { return h_; }
    void pis(int y, int x, std::u32string_view text, Barva) override {
        if (y < 0 || y >= h_) return;
        for (std::size_t i = 0; i < text.size() && x + static_cast<int>(i) < w_; ++i)
            if (x + static_cast<int>(i) >= 0) radky_[y][x + i] = text[i];
    }
    void kurzor(int, int) override {}
    void ukaz() override {}
    void prekresli() override {}
    Klavesa klavesa() override {
        snimky.push_back(obrazovka());
        if (klavesy.empty()) return {};
        const Klavesa k = klavesy.front();
        klavesy.pop_front();
        return k;
    }
    std::string obrazovka() const {
        std::string s;
        for (const auto& r : radky_) s += utf8(r) + "\n";
        return s;
    }
    std::deque<Klavesa> klavesy;
    std::vector<std::string> snimky;

private:
    int w_, h_;
    std::vector<std::u32string> radky_;
};

Klavesa fKlavesa(int n) { return {Klavesa::funkce, 0, n}; }
Klavesa alt(char c) { return {Klavesa::alt, static_cast<char32_t>(c), 0}; }
const Klavesa escape{Klavesa::escape, 0, 0};

struct Screen : ::testing::Test {
    Pamet platno{120, 40};
    Obrazovka o{platno};
    void SetUp() override {
        o.hra().aktivace();
        o.klavesa({Klavesa::velikost, 0, 0});
    }
    bool ukazuje(std::string_view text) const { return platno.obrazovka().find(text) != std::string::npos; }
};

TEST_F(Screen, ShowsTheFixedTextsOfTheMainWindow) {
    std::vector<std::string_view> jmena(popis::stavovyRadek.begin(), popis::stavovyRadek.end());
    jmena.insert(jmena.end(), popis::skola.begin(), popis::skola.end());
    for (std::string_view j : {popis::nadpisVidis, popis::nadpisInventar, popis::vyzva, popis::firma}) jmena.push_back(j);
    for (std::string_view j : jmena) EXPECT_TRUE(ukazuje(popis::hlavni(j).text)) << j << "\n" << platno.obrazovka();
    for (const popis::Nabidka& n : popis::nabidky) EXPECT_TRUE(ukazuje(n.text())) << n.jmeno;
    EXPECT_TRUE(ukazuje(popis::nadpisHlavniho));
}

// Alt and a menu's marked letter opens it; it lists every item with its key, the separators
// as lines.
TEST_F(Screen, EachMenuListsItsItemsWithTheirKeys) {
    for (const popis::Nabidka& n : popis::nabidky) {
        o.klavesa(alt(n.alt()));
        const std::string s = platno.obrazovka();
        std::size_t od = 0;
        for (const popis::PolozkaMenu& p : n.polozky) {
            const std::string hledane = p.oddelovac() ? "├" : std::string(p.text);
            const std::size_t i = s.find(hledane, od);
            ASSERT_NE(i, std::string::npos) << p.jmeno << "\n" << s;
            if (!p.oddelovac()) {
                const std::size_t konec = s.find('\n', i);
                EXPECT_NE(s.substr(i, konec - i).find(p.klavesa), std::string::npos) << p.jmeno;
            }
            od = i + hledane.size();
        }
        o.klavesa(escape);
    }
}

// Each side window opens at its item's key with the table's caption and button.
TEST_F(Screen, SideWindowsOpenAtTheirKeysWithTheirCaptionAndButton) {
    const std::pair<Polozka, Vedlejsi> okna[] = {{Polozka::Pbh1, Vedlejsi::pribeh},
                                                 {Polozka::Pkazy1, Vedlejsi::prikazy},
                                                 {Polozka::About1, Vedlejsi::about}};
    for (const auto& [polozka, okno] : okna) {
        platno.snimky.clear();
        platno.klavesy = {escape};
        o.klavesa(fKlavesa(popis::polozka(polozka).fKlavesa()));
        ASSERT_FALSE(platno.snimky.empty()) << popis::polozka(polozka).jmeno << " opened no window";
        const std::string& s = platno.snimky.front();
        EXPECT_NE(s.find(popis::okno(okno).nadpis), std::string::npos) << s;
        EXPECT_NE(s.find("[ " + std::string(popis::okno(okno).tlacitko) + " ]"), std::string::npos) << s;
    }
}

// A new game during a game asks in the table's box.
TEST_F(Screen, TheQuestionBoxHasTheTablesCaptionAndButtons) {
    const int f = popis::polozka(Polozka::Novhra1).fKlavesa();
    o.klavesa(fKlavesa(f));
    platno.snimky.clear();
    platno.klavesy = {escape};
    o.klavesa(fKlavesa(f));
    ASSERT_FALSE(platno.snimky.empty()) << "no question";
    const std::string& s = platno.snimky.front();
    for (std::string_view t : {popis::nadpisOtazky, popis::ano, popis::ne})
        EXPECT_NE(s.find(t), std::string::npos) << t << "\n" << s;
}

}  // namespace
}  // namespace kravalon
