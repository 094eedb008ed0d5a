// The full screen driven by keys, resizes, menus and boxes on a canvas in memory that checks
// what the screen asks of it: no text past a row's right edge (in columns: a wide character
// takes two) on a screen of the game's size, the command line exactly as wide as its row, and
// the cursor on the screen, on the first cell of a character.
//
// Input bytes, read one at a time (the end of the input is the end of the keyboard):
//   op % 16 == 0     an ASCII character, the next byte;      1  a Czech letter
//   2  a wide character (CJK, an emoji, a full-width letter); 3  a joining one
//   4  Enter   5  Backspace   6  Delete   7  Left/Right/Home/End   8  Up/Down/PgUp/PgDn
//   9  a function key          10 Alt with a letter          11 Escape   12 Tab
//   13 a resize to the next two bytes   14 a command of the game typed with Enter
//   15 a Ctrl letter
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/text.h"
#include "ui/text/obrazovka.h"
#include "ui/text/platno.h"

namespace {

using namespace kravalon;

[[noreturn]] void selhani(const char* co, int y, int x) {
    std::fprintf(stderr, "invariant broken: %s (row %d, column %d)\n", co, y, x);
    std::abort();
}

class Zkusebni : public Platno {
public:
    Zkusebni(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) { zmen(80, 24); }

    int sirka() const override { return w_; }
    int vyska() const override { return h_; }

    void pis(int y, int x, std::u32string_view text, Barva b) override {
        if (y < 0 || y >= h_) return;
        // Below the game's least size (80 × 24) only the request to grow and any box are shown,
        // cut where they must be; from it on, nothing is drawn past a row's end.
        if (velka() && x >= 0 && x + sirkaTextu(text) > w_) {
            std::fprintf(stderr, "screen %dx%d, at %d: \"%s\"\n", w_, h_, x, utf8(std::u32string(text)).c_str());
            selhani("text past the right edge", y, x + sirkaTextu(text));
        }
        if (y == h_ - 2 && x == 0 && velka() && sirkaTextu(text) != w_) selhani("the command line not as wide as its row", y, sirkaTextu(text));
        zapisDoRady(&bunky_[static_cast<std::size_t>(y * w_)], w_, x, text, static_cast<std::uint32_t>(b) << 24);
    }
    void kurzor(int y, int x) override { ky_ = y, kx_ = x; }
    void ukaz() override {
        if (ky_ < 0) return;
        if (ky_ >= h_ || kx_ < 0 || kx_ >= w_) selhani("the cursor off the screen", ky_, kx_);
        if ((bunky_[static_cast<std::size_t>(ky_ * w_ + kx_)] & pokracovani) == pokracovani)
            selhani("the cursor in the middle of a wide character", ky_, kx_);
    }
    void prekresli() override {}

    Klavesa klavesa() override {
        if (!fronta_.empty()) return dalsiZFronty();
        if (pos_ >= size_) return {Klavesa::zadna};
        const std::uint8_t op = bajt();
        static constexpr char32_t ceska[] = {U'á', U'č', U'ď', U'é', U'ě', U'í', U'ň', U'ó', U'ř', U'š', U'ť', U'ú', U'ů', U'ý', U'ž', U'Ž'};
        static constexpr char32_t siroke[] = {U'\u4E00', U'\U0001F600', U'\uFF21', U'\uAC00', U'\u3042', U'\U0001F4A3'};
        static constexpr char32_t spojovaci[] = {U'\u0301', U'\u030C', U'\u200B', U'\uFE0F'};
        static constexpr const char* prikazy[] = {"s", "j", "z", "v", "seber bramborak", "zkoumej ceduli", "mluv", ":nova"};
        switch (op % 16) {
            case 0: return {Klavesa::psani, static_cast<char32_t>(0x20 + bajt() % 0x5F)};
            case 1: return {Klavesa::psani, ceska[bajt() % std::size(ceska)]};
            case 2: return {Klavesa::psani, siroke[bajt() % std::size(siroke)]};
            case 3: return {Klavesa::psani, spojovaci[bajt() % std::size(spojovaci)]};
            case 4: return {Klavesa::enter};
            case 5: return {Klavesa::zpet};
            case 6: return {Klavesa::smaz};
            case 7: return {static_cast<Klavesa::Druh>(Klavesa::vlevo + bajt() % 4)};
            case 8: {
                static constexpr Klavesa::Druh d[] = {Klavesa::nahoru, Klavesa::dolu, Klavesa::stranaNahoru, Klavesa::stranaDolu};
                return {d[bajt() % 4]};
            }
            case 9: return {Klavesa::funkce, 0, 1 + bajt() % 12};
            case 10: return {Klavesa::alt, static_cast<char32_t>(U'a' + bajt() % 26)};
            case 11: return {Klavesa::escape};
            case 12: return {Klavesa::tabulator};
            case 13: {
                const int w = 10 + bajt() % 150, h = 3 + bajt() % 60;
                zmen(w, h);
                return {Klavesa::velikost};
            }
            case 14: {
                const std::string p = prikazy[bajt() % std::size(prikazy)];
                for (const char c : p) fronta_.push_back(static_cast<char32_t>(c));
                fronta_.push_back(U'\r');
                return dalsiZFronty();
            }
            default: return {Klavesa::psani, static_cast<char32_t>(1 + bajt() % 26)};
        }
    }

private:
    // A command typed: its characters come one key at a time before the next input byte.
    Klavesa dalsiZFronty() {
        const char32_t c = fronta_.front();
        fronta_.erase(fronta_.begin());
        return c == U'\r' ? Klavesa{Klavesa::enter} : Klavesa{Klavesa::psani, c};
    }

    std::uint8_t bajt() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool velka() const { return w_ >= 80 && h_ >= 24; }
    void zmen(int w, int h) {
        w_ = w, h_ = h;
        bunky_.assign(static_cast<std::size_t>(w * h), U' ');
    }

    const std::uint8_t* data_;
    std::size_t size_, pos_ = 0;
    int w_ = 0, h_ = 0, ky_ = -1, kx_ = 0;
    std::vector<std::uint32_t> bunky_;
    std::vector<char32_t> fronta_;
};

}  // namespace

std::string slozka;

// A save folder of its own; the data and the help of the sources.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    char vzor[] = "/tmp/kravalon-fuzz-obrazovka-XXXXXX";
    const char* d = ::mkdtemp(vzor);
    if (!d) std::abort();
    slozka = std::string(d) + "/";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code e;
    std::filesystem::remove(slozka + "save_o.sav", e);
    std::filesystem::remove(slozka + "save_m.sav", e);
    Zkusebni platno(data, size);
    Mista mista;
    mista.popisy = mista.obrazky = KRAVALON_SOURCE_DIR "/data/";
    mista.napoveda = KRAVALON_SOURCE_DIR "/napoveda.hlp";
    mista.ulozeni = slozka;
    Obrazovka obrazovka(platno, mista);
    obrazovka.beh();
    return 0;
}
