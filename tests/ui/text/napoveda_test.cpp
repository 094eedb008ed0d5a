// The help on the terminal: the text the core loads, or the error box line like any other
// file error, and the game goes on.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/text/terminal.h"

namespace kravalon {
namespace {

namespace fs = std::filesystem;

// Runs in a folder of its own, as a player's game folder without the help file.
struct PrazdnaSlozka : ::testing::Test {
    fs::path puvodni = fs::current_path(), dir;
    void SetUp() override {
        std::string vzor = (fs::temp_directory_path() / "kravalon-napoveda-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(vzor.data()));
        dir = vzor;
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(puvodni);
        fs::remove_all(dir);
    }
    std::string hraj(const std::string& vstup) {
        std::istringstream in(vstup);
        std::ostringstream out;
        Terminal t(in, out, false);
        EXPECT_EQ(t.beh(), 0);
        return out.str();
    }
};

TEST_F(PrazdnaSlozka, TheHelpOrItsErrorBox) {
    const std::string bezNapovedy = hraj(":napoveda\n:prikazy\n");
    EXPECT_NE(bezNapovedy.find("[Kravalon] Cannot open file napoveda.hlp.\n[Seznam příkazů]\n"), std::string::npos)
        << bezNapovedy;
    EXPECT_EQ(bezNapovedy.find("[Kravalon - Nápověda]"), std::string::npos) << bezNapovedy;

    fs::create_directory("napoveda.hlp");
    EXPECT_NE(hraj(":napoveda\n").find("[Kravalon] Cannot open file napoveda.hlp.\n"), std::string::npos);
    fs::remove("napoveda.hlp");

    std::ofstream("napoveda.hlp", std::ios::binary) << "{\\rtf1 Prvn\\'ed\\par druh\\'fd\\par}";
    EXPECT_NE(hraj(":napoveda\n").find("[Kravalon - Nápověda]\n  První\n  druhý\n"), std::string::npos);
}

}  // namespace
}  // namespace kravalon
