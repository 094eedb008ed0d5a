#include "ui/text/cteni_radku.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <utility>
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

// Input that comes in pieces: each underflow hands over the next piece, as a pipe does when its
// writer waits for an answer; `cekani` says what had been sent to the output by then.
class PoKouscich : public std::streambuf {
public:
    PoKouscich(std::vector<std::string> kousky, const std::string& odeslano)
        : kousky_(std::move(kousky)), odeslano_(odeslano) {}
    std::vector<std::string> cekani;

protected:
    int_type underflow() override {
        cekani.push_back(odeslano_);
        if (dalsi_ == kousky_.size()) return traits_type::eof();
        std::string& k = kousky_[dalsi_++];
        setg(k.data(), k.data(), k.data() + k.size());
        return traits_type::to_int_type(k[0]);
    }

private:
    std::vector<std::string> kousky_;
    std::size_t dalsi_ = 0;
    const std::string& odeslano_;
};

// Output whose flushes are counted, with what each flush had sent.
class Odesilani : public std::stringbuf {
public:
    std::string odeslano;
    int flushu = 0;

protected:
    int sync() override {
        odeslano = str();
        ++flushu;
        return 0;
    }
};

// A line split across pieces is one line; one that has come in whole is read without waiting.
TEST(CteniZProudu, LinesAcrossPiecesAndWhetherOneHasComeIn) {
    std::string nic;
    PoKouscich kousky({"s\nj", "ih\r", "\nz\n", "posledni"}, nic);
    std::istream in(&kousky);
    CteniZProudu cteni(in, nullptr);
    EXPECT_FALSE(cteni.maRadek());  // nothing has come yet
    EXPECT_EQ(cteni.prikaz(""), "s");
    EXPECT_FALSE(cteni.maRadek());  // "j" only
    EXPECT_EQ(cteni.prikaz(""), "jih");
    EXPECT_TRUE(cteni.maRadek());
    EXPECT_EQ(cteni.prikaz(""), "z");
    EXPECT_FALSE(cteni.maRadek());
    EXPECT_EQ(cteni.prikaz(""), "posledni");
    EXPECT_FALSE(cteni.prikaz("").has_value());
}

// Each answer is sent before the program waits for the next line; lines that have come in
// already are answered together.
TEST(Terminal, AnswersAreSentBeforeWaitingForInput) {
    Odesilani vystup;
    std::ostream out(&vystup);
    PoKouscich kousky({":nova\n", "z\n", "seber bramborak\n"}, vystup.odeslano);
    std::istream in(&kousky);
    Terminal t(in, out, false);
    EXPECT_EQ(t.beh(), 0);
    ASSERT_EQ(kousky.cekani.size(), 4u);
    EXPECT_NE(kousky.cekani[0].find("[Popis]"), std::string::npos) << "the panes before the first line";
    EXPECT_NE(kousky.cekani[1].find(">> Spuštění hry"), std::string::npos) << kousky.cekani[1];
    EXPECT_NE(kousky.cekani[2].find(">> Jdeš na západ"), std::string::npos) << kousky.cekani[2];
    EXPECT_NE(kousky.cekani[3].find(">> Vzal jsi bramborák"), std::string::npos) << kousky.cekani[3];

    Odesilani najednou;
    std::ostream out2(&najednou);
    std::istringstream vse(":nova\nz\nseber bramborak\n");
    Terminal t2(vse, out2, false);
    EXPECT_EQ(t2.beh(), 0);
    EXPECT_EQ(najednou.str(), vystup.str()) << "the same answers";
    EXPECT_LT(najednou.flushu, vystup.flushu) << "lines that had come in were answered together";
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
