#include "ui/text/cteni_radku.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "ui/text/terminal.h"

namespace kravalon {
namespace {

struct Pripad {
    const char* nazev;
    const char* vstup;
    std::vector<std::string> radky;
};

void PrintTo(const Pripad& p, std::ostream* os) { *os << p.nazev; }

class CteniZProuduRadky : public ::testing::TestWithParam<Pripad> {};

TEST_P(CteniZProuduRadky, LineEndsAndTheEndOfInput) {
    std::istringstream in(GetParam().vstup);
    CteniZProudu cteni(in, nullptr);
    std::vector<std::string> precteno;
    while (const std::optional<std::string> r = cteni.prikaz("> ")) precteno.push_back(*r);
    EXPECT_EQ(precteno, GetParam().radky);
    EXPECT_FALSE(cteni.odpoved().has_value());
}

INSTANTIATE_TEST_SUITE_P(, CteniZProuduRadky,
                         ::testing::Values(Pripad{"Nothing", "", {}},
                                           Pripad{"Lf", "s\nj\n", {"s", "j"}},
                                           Pripad{"CrLf", "s\r\nj\r\n", {"s", "j"}},
                                           Pripad{"LastLineUnended", "s\nj", {"s", "j"}},
                                           Pripad{"EmptyLines", "\n\r\n", {"", ""}},
                                           Pripad{"CzechLetters", "zkoumej ž\r\n", {"zkoumej ž"}}),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST(CteniZProudu, PromptBeforeEachCommandOnlyWhenGivenAStream) {
    std::istringstream in("s\na\n");
    std::ostringstream vyzvy;
    CteniZProudu cteni(in, &vyzvy);
    EXPECT_EQ(cteni.prikaz("P> "), "s");
    EXPECT_EQ(vyzvy.str(), "P> ");
    EXPECT_EQ(cteni.odpoved(), "a");
    EXPECT_EQ(vyzvy.str(), "P> ");
    EXPECT_FALSE(cteni.prikaz("P> ").has_value());
    EXPECT_EQ(vyzvy.str(), "P> P> ");
}

std::size_t pocet(const std::string& text, std::string_view co) {
    std::size_t n = 0;
    for (std::size_t i = text.find(co); i != std::string::npos; i = text.find(co, i + co.size())) ++n;
    return n;
}

// The prompt before every command line read, the end of input included, and none before the
// answer to a box.
TEST(Terminal, PromptOnlyWhenInteractiveAndNotForAnAnswer) {
    for (const bool interaktivni : {false, true}) {
        std::istringstream in(":nova\n:nova\na\n");
        std::ostringstream out;
        Terminal t(in, out, interaktivni);
        EXPECT_EQ(t.beh(), 0);
        EXPECT_EQ(pocet(out.str(), "Příkaz >> "), interaktivni ? 3u : 0u) << out.str();
        EXPECT_EQ(pocet(out.str(), "[Confirm] Opravdu chcete začít novou hru ? (a/n)\n"), 1u);
        EXPECT_EQ(pocet(out.str(), ">> Spuštění hry"), 2u);
    }
}

}  // namespace
}  // namespace kravalon
