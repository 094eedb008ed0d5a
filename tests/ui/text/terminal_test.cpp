// The line mode's output: what the data files hold reaches it without control characters, and
// memory that runs out while it prints is the error box, after which the game goes on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "ui/text/terminal.h"

namespace kravalon {
namespace {

namespace fs = std::filesystem;

// A game folder of its own with the start room's description and the help given.
struct HerniSlozka : ::testing::Test {
    fs::path puvodni = fs::current_path(), dir;
    void SetUp() override {
        std::string vzor = (fs::temp_directory_path() / "kravalon-terminal-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(vzor.data()));
        dir = vzor;
        fs::current_path(dir);
        fs::create_directory("data");
        for (const char* m : {"predsk", "vchod"}) std::ofstream(std::string("data/") + m + ".dat") << m << "\r\n";
    }
    void TearDown() override {
        fs::current_path(puvodni);
        fs::remove_all(dir);
    }
};

TEST_F(HerniSlozka, ControlCharactersFromTheFilesNeverReachTheOutput) {
    // An OSC 52 that would set the clipboard, a title, a clear screen, a bell and a backspace;
    // the help's \u escapes give C1 controls (CSI is U+009B) and an escape.
    std::ofstream("data/predsk.dat", std::ios::binary)
        << "P\xf8" "ed \x1b]52;c;SGVsbG8=\x07\x1b]0;titul\x07\x1b[2J\x08 \x9b\r\nkonec\tpo tabul\xe1tor\r\n";
    std::ofstream("napoveda.hlp", std::ios::binary) << "{\\rtf1 A\\u155?[2J B\\u27?]0;x\\u7? C\\tab D\\par}";
    std::istringstream in(":nova\n:napoveda\n");
    std::ostringstream out;
    Terminal t(in, out, false);
    EXPECT_EQ(t.beh(), 0);
    const std::string s = out.str();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        EXPECT_FALSE((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) << "byte " << int(c) << " at " << i;
        if (c == 0xC2 && i + 1 < s.size()) {
            EXPECT_GE(static_cast<unsigned char>(s[i + 1]), 0xA0u) << "C1 at " << i;
        }
    }
    // In their place a '?' each; a tab (the help's tab stops) stays, and so do the letters.
    EXPECT_NE(s.find("  Před ?]52;c;SGVsbG8=??]0;titul??[2J? ›\n  konec\tpo tabulátor\n"), std::string::npos) << s;
    EXPECT_NE(s.find("  A?[2J B?]0;x? C\tD\n"), std::string::npos) << s;
}

// Lines are searched eight bytes at a time: a control character is found at every place in a
// line, also where a two-byte one (C1) spans two words, and characters that only look like one
// to the word test (a tab, a no-break space, Czech letters) stay as they are.
TEST_F(HerniSlozka, AControlCharacterIsFoundAtEveryPlaceInALine) {
    struct Pripad {
        const char* soubor;  // the description's bytes (Windows-1250) for it
        const char* rtf;     // the help's RTF for it
        const char* vystup;  // what the line mode prints for it
    };
    const Pripad pripady[] = {
        {"\x1b", "\\u27?", "?"},          {"\x7f", "\\u127?", "?"},
        {"\x08", "\\u8?", "?"},           {"", "\\u155?", "?"},
        {"", "\\u128?", "?"},              {"", "\\u159?", "?"},
        {"\t", "\\tab ", "\t"},           {"\xa0", "\\u160?", "\xc2\xa0"},
        {"\xe8", "\\u269?", "\xc4\x8d"},
    };
    constexpr int delka = 19;  // a line of two words and a few bytes
    for (const Pripad& p : pripady) {
        std::string popis, rtf = "{\\rtf1 ", cekam;
        for (int k = 0; k < delka; ++k) {
            const std::string pred(static_cast<std::size_t>(k), 'a'), po(static_cast<std::size_t>(delka - k), 'b');
            if (*p.soubor) popis += pred + p.soubor + po + "\r\n";
            rtf += pred + p.rtf + po + "\\par ";
            cekam += "  " + pred + p.vystup + po + "\n";
        }
        rtf += "}";
        std::ofstream("data/predsk.dat", std::ios::binary) << (*p.soubor ? popis : "x\r\n");
        std::ofstream("napoveda.hlp", std::ios::binary) << rtf;
        std::istringstream in(":nova\n:napoveda\n");
        std::ostringstream out;
        Terminal t(in, out, false);
        EXPECT_EQ(t.beh(), 0);
        const std::string s = out.str();
        if (*p.soubor) {
            EXPECT_NE(s.find("[Popis]\n" + cekam), std::string::npos) << p.vystup << '\n' << s;
        }
        EXPECT_NE(s.find("]\n" + cekam), std::string::npos) << p.vystup << '\n' << s;
    }
}

// The width of the terminal asked while a command's answer is printed: the first time after
// the first command was read, memory runs out.
std::istringstream* prikazy = nullptr;
bool hozeno = false;
int sirka() {
    if (!hozeno && prikazy->tellg() > 0) {
        hozeno = true;
        throw std::bad_alloc();
    }
    return 80;
}

TEST_F(HerniSlozka, MemoryThatRunsOutWhilePrintingIsTheErrorBoxAndTheGameGoesOn) {
    std::istringstream in(":nova\ns\n");
    std::ostringstream out;
    prikazy = &in;
    Terminal t(in, out, false);
    t.naTerminalu(sirka);
    EXPECT_EQ(t.beh(), 0);
    EXPECT_TRUE(hozeno);
    const std::string s = out.str();
    const std::size_t chyba = s.find("[Kravalon] Out of memory.\n");
    EXPECT_NE(chyba, std::string::npos) << s;
    EXPECT_NE(s.find(">> Jdeš na sever", chyba), std::string::npos) << s;
}

}  // namespace
}  // namespace kravalon
