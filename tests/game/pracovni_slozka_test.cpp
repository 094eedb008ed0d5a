// The test's own working folder: a game saved by a test lands there, and the checkout's save
// slot keeps what a player left in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "fake_host.h"

namespace kravalon::test {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> obsah(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(PracovniSlozka, IsNotTheCheckoutAndLinksTheGameFiles) {
    EXPECT_NE(fs::canonical(fs::current_path()), fs::canonical(zdroj()));
    EXPECT_TRUE(fs::is_regular_file("data/predsk.dat"));
    EXPECT_TRUE(fs::is_regular_file("napoveda.hlp"));
    EXPECT_TRUE(fs::is_directory("save"));
    EXPECT_TRUE(fs::is_empty("save"));
}

TEST(PracovniSlozka, ASavedGameLeavesTheCheckoutsSlotAsItWas) {
    const fs::path slot = fs::path(zdroj()) / "save";
    const auto o = obsah(slot / "save_o.sav"), m = obsah(slot / "save_m.sav");
    NovaHra g;
    g.pis("z");
    g.hra.menu(Polozka::Uloitstvajchru1);
    ASSERT_EQ(g.log().back(), ">> Hra uložena.");
    EXPECT_EQ(fs::file_size("save/save_o.sav"), 72u);
    EXPECT_EQ(obsah("save/save_m.sav"), "salmo");
    EXPECT_EQ(obsah(slot / "save_o.sav"), o);
    EXPECT_EQ(obsah(slot / "save_m.sav"), m);
}

}  // namespace
}  // namespace kravalon::test
