/*
 * Starts the game on the shipped data files and compares room, flags and panes with fixed values
 * before any command.
 */
#include <gtest/gtest.h>

#include "fake_host.h"

namespace kravalon::test {
namespace {

using Radky = std::vector<std::string>;

TEST(Spusteni, IntroResetAndInitialPanes) {
    Spustena s;
    EXPECT_EQ(s.hra.stav.mistnost, "uvod");
    EXPECT_FALSE(s.hra.stav.rozehrano);
    EXPECT_FALSE(s.hra.okno.Uloitstvajchru1);
    EXPECT_TRUE(s.hra.okno.Novhra1);
    EXPECT_EQ(s.hra.okno.Memo2.radky, Radky{"Nevidíš nic"});
    EXPECT_EQ(s.hra.okno.Memo3.radky, Radky{"Nic u sebe nemáš"});
    EXPECT_EQ(s.hra.okno.Memo1.radky.size(), 9u);
    EXPECT_EQ(s.log().size(), 13u);
    // Compared with the table entry itself: the index is fixed here, the wording is not.
    EXPECT_EQ(s.hra.okno.Memo6.radky, Radky{std::string(reklamy[8])});
}

}  // namespace
}  // namespace kravalon::test
