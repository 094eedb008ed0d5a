// The command dispatch as a rule table: it stops at the first verb row whose word matches,
// which is the same as making all nine tests only while no word begins another.
#include <gtest/gtest.h>

#include "game/pravidla.h"

namespace kravalon::test {
namespace {

TEST(Slovesa, NoVerbWordBeginsAnotherSoALineReachesOneActionAtMost) {
    for (std::size_t a = 0; a < slovesa.size(); ++a) {
        EXPECT_FALSE(slovesa[a].slovo.empty()) << "row " << a + 1;
        EXPECT_TRUE(slovesa[a].mistnost.empty()) << "row " << a + 1;
        EXPECT_NE(slovesa[a].akce, nullptr) << "row " << a + 1;
        for (std::size_t b = 0; b < slovesa.size(); ++b) {
            if (a == b) continue;
            EXPECT_FALSE(slovesa[b].slovo.starts_with(slovesa[a].slovo))
                << "\"" << slovesa[a].slovo << "\" begins \"" << slovesa[b].slovo << "\"";
        }
    }
}

}  // namespace
}  // namespace kravalon::test
