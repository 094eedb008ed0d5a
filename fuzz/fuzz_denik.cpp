// Arbitrary bytes as the journal file of a game in progress: reading it gives a journal or says
// what is wrong with it, never anything else; a journal read is written back to the same
// journal; replayed, it is refused or gives one game, the same on every replay, whose own
// journal reads back as itself. The save slot is never touched (its folder does not exist).
// The bytes are tried twice: as the file, and as its lines of events between a right first line
// and a right last line (count and checksum), so that mutations reach the events and the replay.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/denik.h"
#include "game/hra.h"

namespace {

using namespace kravalon;

void over(bool ok, const char* co) {
    if (ok) return;
    std::fprintf(stderr, "broken: %s\n", co);
    std::abort();
}

const Mista mista{KRAVALON_SOURCE_DIR "/data/", "/nonexistent/kravalon-fuzz/", KRAVALON_SOURCE_DIR "/napoveda.hlp",
                  KRAVALON_SOURCE_DIR "/data/"};

std::uint32_t crc32(std::string_view s) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char z : s) {
        c ^= static_cast<unsigned char>(z);
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// The events between a first line and a last line that are right for them.
std::string obalene(std::string_view udalosti) {
    std::string out = "Kravalon 3 - deník rozehrané hry, verze 1\nsemeno 0\n";
    out += udalosti;
    if (!udalosti.empty() && udalosti.back() != '\n') out += '\n';
    std::size_t radku = 0;
    for (const char z : udalosti) radku += z == '\n';
    if (!udalosti.empty() && udalosti.back() != '\n') ++radku;
    char paticka[48];
    std::snprintf(paticka, sizeof paticka, "konec %zu %08x\n", radku, crc32(out));
    return out + paticka;
}

void zkus(std::string_view obsah) {
    const CteniDeniku c = ctiDenik(obsah);
    over(c.denik.has_value() == (c.vada == VadaDeniku::zadna), "a journal and a fault at once");
    if (!c.denik) {
        over(!textVady(c.vada).empty(), "a fault without its line");
        return;
    }
    const CteniDeniku znovu = ctiDenik(zapisDeniku(*c.denik));
    over(znovu.denik && *znovu.denik == *c.denik, "a journal written back reads otherwise");

    TichyHost tichy;
    Hra a(tichy, mista), b(tichy, mista);
    const bool sedi = a.prehraj(*c.denik, tichy);
    over(b.prehraj(*c.denik, tichy) == sedi, "two replays of one journal disagree");
    if (!sedi) return;
    over(a.denik() == *c.denik, "a replay's journal is not the one replayed");
    over(a.stav == b.stav && a.semeno == b.semeno && a.okno.Memo4.radky == b.okno.Memo4.radky &&
             a.okno.Memo1.radky == b.okno.Memo1.radky && a.okno.Edit1 == b.okno.Edit1,
         "two replays of one journal give two games");
    // Taken back, command by command, each step a journal the game takes.
    for (int i = 0; i < 3 && a.zpet(); ++i) over(b.obnov(a.denik()), "a taken-back journal is refused");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view obsah(reinterpret_cast<const char*>(data), size);
    zkus(obsah);
    if (size < 4096) zkus(obalene(obsah));
    return 0;
}
