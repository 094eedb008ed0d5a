// The files the game reads, seen from the core: the help it loads for the help window, the
// pictures it names, and files that are not what they seem. A folder, a FIFO with no writer,
// a link to an endless device or a file too big for memory in place of a description or of
// the help file is one error box, and the game goes on.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "docasna_data.h"
#include "fake_host.h"

namespace kravalon::test {
namespace {

namespace fs = std::filesystem;
using Radky = std::vector<std::string>;

// A data folder that is also the game folder: the help file and the save slot lie in it too.
struct HerniSlozka : ::testing::Test {
    DocasnaData data;
    FakeHost host;
    Hra hra{host, Mista{data.cesta(), data.cesta(), napoveda(), data.cesta() + "obrazky/"}};
    std::string napoveda() const { return data.cesta() + "napoveda.hlp"; }
    void zapisNapovedu(std::string_view obsah) const {
        fs::remove_all(napoveda());
        std::ofstream(napoveda(), std::ios::binary) << obsah;
    }
    void pis(std::string_view radek) {
        hra.napis(radek);
        hra.Edit1KeyPress(U'\r');
    }
};

TEST_F(HerniSlozka, TheHelpIsReadAgainOnEveryReload) {
    zapisNapovedu("{\\rtf1 \\'c8au\\par}");
    auto d = hra.RichEdit1Change();
    ASSERT_TRUE(d);
    EXPECT_EQ(rtf::radky(*d), Radky{"Čau"});
    zapisNapovedu("Prost\xFD\r\ntext");
    d = hra.RichEdit1Change();
    ASSERT_TRUE(d);
    EXPECT_EQ(rtf::radky(*d), (Radky{"Prostý", "text"}));
    EXPECT_TRUE(host.chyby.empty());
}

TEST_F(HerniSlozka, PicturesAreNamedByTheGameFolder) {
    EXPECT_EQ(hra.obrazek(Obrazek::znak), data.cesta() + "obrazky/znak.png");
    EXPECT_EQ(hra.obrazek(Obrazek::ksop), data.cesta() + "obrazky/ksop.png");
    EXPECT_EQ(hra.obrazek(Obrazek::presents), data.cesta() + "obrazky/presents.png");
    EXPECT_EQ(hra.obrazek(Obrazek::titul), data.cesta() + "obrazky/titul.png");
    FakeHost jiny;
    const Hra vychozi(jiny);
    EXPECT_EQ(vychozi.obrazek(Obrazek::znak), "data/znak.png");
    EXPECT_EQ(vychozi.mista().napoveda, "napoveda.hlp");
    EXPECT_EQ(vychozi.mista().popisy, "data/");
    EXPECT_EQ(vychozi.mista().ulozeni, "save/");
}

// What lies at a file's place instead of the file.
enum class Misto { chybi, slozka, fronta, nuly, mrtvyOdkaz };
struct Podvrh {
    const char* nazev;
    Misto misto;
};
constexpr Podvrh podvrhy[] = {
    {"missing", Misto::chybi},
    {"folder", Misto::slozka},
    {"FIFO without a writer", Misto::fronta},
    {"link to /dev/zero", Misto::nuly},
    {"dangling link", Misto::mrtvyOdkaz},
};

void podvrhni(const std::string& cesta, Misto misto) {
    fs::remove_all(cesta);
    switch (misto) {
        case Misto::chybi: break;
        case Misto::slozka: fs::create_directory(cesta); break;
        case Misto::fronta: ASSERT_EQ(::mkfifo(cesta.c_str(), 0600), 0); break;
        case Misto::nuly: fs::create_symlink("/dev/zero", cesta); break;
        case Misto::mrtvyOdkaz: fs::create_symlink(cesta + ".neni", cesta); break;
    }
}

TEST_F(HerniSlozka, WhatIsNoRegularFileIsOneErrorBoxAndTheGameGoesOn) {
    hra.aktivace();
    hra.menu(Polozka::Novhra1);
    zapisNapovedu("{\\rtf1 n\\'e1pov\\'ecda\\par}");
    for (const Podvrh& p : podvrhy) {
        SCOPED_TRACE(p.nazev);
        // A description file: the room is entered up to its description.
        host.chyby.clear();
        podvrhni(data.cesta() + "vchod.dat", p.misto);
        pis("s");
        EXPECT_EQ(host.chyby, Radky{"Cannot open file " + data.cesta() + "vchod.dat."});
        EXPECT_EQ(hra.stav.mistnost, "vchod");
        EXPECT_TRUE(hra.okno.Memo1.radky.empty());
        pis("j");
        EXPECT_EQ(hra.stav.mistnost, "predsk");
        EXPECT_EQ(hra.okno.Memo1.radky, Radky{"predsk"});
        EXPECT_EQ(host.chyby.size(), 1u);

        // The help file: no document, so the window keeps its text.
        host.chyby.clear();
        podvrhni(napoveda(), p.misto);
        EXPECT_FALSE(hra.RichEdit1Change());
        EXPECT_EQ(host.chyby, Radky{"Cannot open file " + napoveda() + "."});
        zapisNapovedu("{\\rtf1 n\\'e1pov\\'ecda\\par}");
        const auto d = hra.RichEdit1Change();
        ASSERT_TRUE(d);
        EXPECT_EQ(rtf::radky(*d), Radky{"nápověda"});
        EXPECT_EQ(host.chyby.size(), 1u);
    }
}

// A regular file bigger than the memory the process may have: a description or the help is
// read only to its bound, in bounded memory, and the game goes on; memory that runs out all
// the same (a command line that does not fit) is one error box, not the end of the program.
// Run in a child process whose address space is limited, so that a failure is certain and
// harms nothing else.
#if defined(__SANITIZE_ADDRESS__)
#define KRAVALON_BEZ_LIMITU_PAMETI 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KRAVALON_BEZ_LIMITU_PAMETI 1
#endif
#endif

TEST_F(HerniSlozka, AFileTooBigForMemoryIsReadToItsBoundAndMemoryThatRunsOutIsOneErrorBox) {
#ifdef KRAVALON_BEZ_LIMITU_PAMETI
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
#if !GTEST_HAS_DEATH_TEST
    GTEST_SKIP() << "needs fork, for the child that runs with the memory limit";
#else
    hra.aktivace();
    hra.menu(Polozka::Novhra1);
    constexpr std::uintmax_t velky = std::uintmax_t{4} << 30;  // 4 GiB, holes only
    std::ofstream(data.cesta() + "vchod.dat").close();
    fs::resize_file(data.cesta() + "vchod.dat", velky);
    std::ofstream(napoveda()).close();
    fs::resize_file(napoveda(), velky);
    GTEST_FLAG_SET(death_test_style, "fast");
    const auto dite = [&] {
        const rlimit limit{std::size_t{1} << 30, std::size_t{1} << 30};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(10);
        pis("s");
        if (!host.chyby.empty()) std::_Exit(11);
        if (hra.stav.mistnost != "vchod") std::_Exit(12);
        // The file's first bytes only, up to the bound: one line of NUL characters.
        if (hra.okno.Memo1.radky != Radky{std::string(nejvicPopisu, '\0')}) std::_Exit(18);
        if (!hra.RichEdit1Change()) std::_Exit(13);
        if (!host.chyby.empty()) std::_Exit(14);
        // The game goes on.
        data.zapis("vchod", "vchod\r\n");
        pis("j");
        if (hra.stav.mistnost != "predsk" || hra.okno.Memo1.radky != Radky{"predsk"}) std::_Exit(15);
        // A command line that does not fit twice: the line stays as it was.
        host.chyby.clear();
        hra.napis("s");
        const std::string dlouhy(std::size_t{600} << 20, 'x');
        hra.napis(dlouhy);
        if (host.chyby != Radky{"Out of memory."} || hra.okno.Edit1.text != "s") std::_Exit(16);
        hra.Edit1KeyPress(U'\r');
        if (hra.stav.mistnost != "vchod") std::_Exit(17);
        std::_Exit(0);
    };
    EXPECT_EXIT(dite(), ::testing::ExitedWithCode(0), "");
#endif
}

// The same reads given more memory than they need: a big file reads whole.
TEST_F(HerniSlozka, ABigRegularFileReadsWhole) {
    hra.aktivace();
    hra.menu(Polozka::Novhra1);
    std::string popis;
    for (int i = 0; i < 200000; ++i) popis += "ab\r";
    data.zapis("vchod", popis);
    pis("s");
    EXPECT_TRUE(host.chyby.empty());
    ASSERT_EQ(hra.okno.Memo1.radky.size(), 200000u);
    EXPECT_EQ(hra.okno.Memo1.radky.back(), "ab");
    zapisNapovedu(popis);
    const auto d = hra.RichEdit1Change();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->odstavce.size(), 200000u);
}

}  // namespace
}  // namespace kravalon::test
