// Reading description files whole and decoding them straight into pane lines, the way room
// entry does it: every byte read, nothing of an earlier file left over, a folder refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "docasna_data.h"
#include "fake_host.h"
#include "game/text.h"

namespace kravalon::test {
namespace {

using Radky = std::vector<std::string>;

TEST(RadkyZWin1250, DecodesAndSplitsInOnePass) {
    // "\xC8" is closed before "as" because a hex escape would take the a as another digit. Byte
    // 0x81 has no character in Windows-1250 and becomes U+FFFD. In "a\r\rb\n\r\n" the second CR
    // ends an empty line and the closing CRLF ends another, giving four lines and no fifth after
    // the last terminator.
    const std::pair<std::string, Radky> pripady[] = {
        {"", {}},
        {"P\xF8\xEDkaz\r\n\xC8" "as", {"Příkaz", "Čas"}},
        // high bytes on both sides of each 8-byte step, and a line of them only
        {"abcdefg\xE1hijklmno\xE9pqrstuvwxyz", {"abcdefgáhijklmnoépqrstuvwxyz"}},
        {"\x8A\x9A\x8E\x9E\xE8\xF8\xF9\xFD\xBE\r", {"ŠšŽžčřůýľ"}},
        {"\x80\x84\x85\x96\x97 \x81", {"€„…–— \xEF\xBF\xBD"}},
        {"a\r\rb\n\r\n", {"a", "", "b", ""}},
        {std::string("x\0y\r\n", 5), {std::string("x\0y", 3)}},
    };
    for (const auto& [bajty, radky] : pripady) {
        EXPECT_EQ(radkyZWin1250(bajty), radky) << bajty;
        // The single pass must agree with decoding first and splitting afterwards.
        EXPECT_EQ(radkyZWin1250(bajty), naRadky(zWin1250(bajty))) << bajty;
    }
}

struct CteniSouboru : ::testing::Test {
    DocasnaData data;
    std::string cesta(std::string_view jmeno) const { return data.cesta() + std::string(jmeno) + ".dat"; }
};

TEST_F(CteniSouboru, ReadsEveryByteOrSaysItCannot) {
    // The length is given because the second byte is NUL, where a plain literal would end after
    // "a".
    const std::string bajty("a\0b\r\n\x1A\xFF", 7);
    data.zapis("plny", bajty);
    data.zapis("prazdny", "");
    std::filesystem::create_directory(cesta("slozka"));
    // One string serves every read, starting with old text, so a read that appended or left a
    // remainder would show. The empty file must clear the seven bytes before it.
    std::string obsah = "zbytek";
    EXPECT_TRUE(nactiSoubor(cesta("plny"), obsah));
    EXPECT_EQ(obsah, bajty);
    EXPECT_TRUE(nactiSoubor(cesta("prazdny"), obsah));
    EXPECT_EQ(obsah, "");
    EXPECT_FALSE(nactiSoubor(cesta("neni"), obsah));
    EXPECT_FALSE(nactiSoubor(cesta("slozka"), obsah));
}

// The order of members matters: hra is built from the path in data and from host, so both come
// before it and outlive it.
struct VstupDoMistnosti : ::testing::Test {
    DocasnaData data;
    FakeHost host;
    Hra hra{host, data.cesta(), data.cesta()};
    void SetUp() override {
        hra.aktivace();
        hra.menu(Polozka::Novhra1);
    }
    void pis(std::string_view radek) {
        hra.napis(radek);
        hra.Edit1KeyPress(U'\r');
    }
};

TEST_F(VstupDoMistnosti, AShortDescriptionAfterALongOneShowsOnlyItself) {
    data.zapis("vchod", std::string(300, 'x') + "\r\n" + std::string(200, 'y') + "\r\n");
    data.zapis("kr1", "kr\xE1tk\xFD\r\n");
    pis("s");  // vchod
    // Fatal, because the next check proves something only if the long description really was in
    // the pane first.
    ASSERT_EQ(hra.okno.Memo1.radky, (Radky{std::string(300, 'x'), std::string(200, 'y')}));
    pis("s");  // kr1
    EXPECT_EQ(hra.okno.Memo1.radky, Radky{"krátký"});
    EXPECT_TRUE(host.chyby.empty());
}

TEST_F(VstupDoMistnosti, AFolderInPlaceOfTheDescriptionIsAnError) {
    // The file has to go first, since a folder cannot be created under a name already taken.
    data.smaz("vchod");
    std::filesystem::create_directory(data.dir / "vchod.dat");
    pis("s");
    EXPECT_EQ(host.chyby, Radky{"Cannot open file " + data.cesta() + "vchod.dat."});
    // The move itself still happens; only the description fails to load.
    EXPECT_EQ(hra.stav.mistnost, "vchod");
}

}  // namespace
}  // namespace kravalon::test
