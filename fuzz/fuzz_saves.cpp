// Arbitrary bytes as the save slot, loaded through the game's own "Načíst uloženou hru": the
// outcome must be an error box with the game exactly as it was, or a loaded game whose item
// states and room are the ones the files hold, never anything in between.
//
// Input: a flags byte, then for each slot file whose flag bit is set, a length byte and that
// many bytes (fewer when the input ends). Bits 0..3: "save_o.sav", "save_m.sav",
// "save_m.sav.new", "save_o.sav.new" (the last two are what an interrupted save leaves);
// bit 4: load in the intro instead of during a game; bit 5: walk north first.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/hra.h"
#include "game/mapa.h"
#include "game/text.h"
#include "fuzz/stitky.h"

namespace {

using namespace kravalon;

// Answers Yes and keeps the error boxes it was shown.
struct ZapisujiciHost : Host {
    std::vector<std::string> chyby;
    bool otazka(std::string_view) override { return true; }
    void chyba(std::string_view zprava) override { chyby.emplace_back(zprava); }
    void vedlejsi(Vedlejsi) override {}
    void posledni() override {}
    void zavri() override {}
};

// The records of "save_o.sav", in file order.
constexpr std::array<Predmet, 18> zaznamy = {
    bramborak, limonada, klic,      pacidlo, placatice,   sonda,    pribor, zrcadlo,    listek,
    kniha,     dratek,   sroubovak, pajka,   programator, kyselina, koste,  kalkulacka, multimetr,
};

constexpr const char* soubory[] = {"save_o.sav", "save_m.sav", "save_m.sav.new", "save_o.sav.new"};

[[noreturn]] void selhani(const char* co) {
    std::fprintf(stderr, "broken: %s\n", co);
    std::abort();
}
void over(bool ok, const char* co) {
    if (!ok) selhani(co);
}

const std::string& slozka() {
    static const std::string s = [] {
        char vzor[] = "/dev/shm/kravalon-fuzz-slot-XXXXXX";
        if (!std::filesystem::is_directory("/dev/shm")) std::strcpy(vzor, "/tmp/kravalon-fuzz-XXXXXX");
        if (!::mkdtemp(vzor)) std::abort();
        static std::string cesta;
        cesta = vzor;
        std::atexit([] { std::error_code e; std::filesystem::remove_all(cesta, e); });
        return cesta + "/";
    }();
    return s;
}

// What the window shows and what the game holds; the pane clear counters are left out.
struct Snimek {
    Stav stav;
    std::array<std::vector<std::string>, 6> panely;
    CommandLine edit;
    bool vlevo, novhra, ulozit;
    explicit Snimek(const Hra& h)
        : stav(h.stav),
          panely{h.okno.Memo1.radky, h.okno.Memo2.radky, h.okno.Memo3.radky,
                 h.okno.Memo4.radky, h.okno.Memo5.radky, h.okno.Memo6.radky},
          edit(h.okno.Edit1),
          vlevo(h.okno.Memo4VlevoZarovnano),
          novhra(h.okno.Novhra1),
          ulozit(h.okno.Uloitstvajchru1) {}
    bool operator==(const Snimek& o) const {
        return stav.mistnost == o.stav.mistnost && stav.rozehrano == o.stav.rozehrano &&
               stav.pocet_reklam == o.stav.pocet_reklam && stav.predmety == o.stav.predmety &&
               panely == o.panely && edit.text == o.edit.text && edit.readOnly == o.edit.readOnly &&
               vlevo == o.vlevo && novhra == o.novhra && ulozit == o.ulozit;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string& cesta = slozka();
    std::error_code e;
    for (const auto& f : std::filesystem::directory_iterator(cesta, e)) std::filesystem::remove(f.path(), e);

    const std::uint8_t priznaky = data[0];
    std::size_t pos = 1;
    std::array<std::optional<std::string>, 4> obsah;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!(priznaky & (1u << i))) continue;
        const std::size_t n = pos < size ? data[pos++] : 0;
        const std::size_t k = std::min(n, size - pos);
        obsah[i] = std::string(reinterpret_cast<const char*>(data + pos), k);
        pos += k;
        std::ofstream(cesta + soubory[i], std::ios::binary) << *obsah[i];
    }

    ZapisujiciHost host;
    Hra hra(host, KRAVALON_SOURCE_DIR "/data/", cesta);
    hra.aktivace();
    if (!(priznaky & 0x10)) {
        hra.menu(Polozka::Novhra1);
        if (priznaky & 0x20) {
            hra.napis("s");
            hra.Edit1KeyPress(U'\r');
        }
    }
    const Snimek pred(hra);
    hra.menu(Polozka::Nastuloenouhru1);
    const Snimek po(hra);

    // Which pair of files the slot stands for: a committed room file marks an interrupted save.
    const bool potvrzeno = obsah[2].has_value();
    const std::optional<std::string>& predmety = potvrzeno && obsah[3] ? obsah[3] : obsah[0];
    const std::optional<std::string>& mistnost = potvrzeno ? obsah[2] : obsah[1];
    const bool ma = predmety && predmety->size() >= 72 && mistnost;

    if (!ma) {
        over(host.chyby.size() == 1, "a slot that cannot be read must show one error box");
        const std::string& z = host.chyby[0];
        over(!z.empty() && z.back() == '.', "the error text ends with a full stop");
        over(po == pred, "a failed load changed the game");
        return 0;
    }
    over(host.chyby.empty(), "a readable slot showed an error box");

    for (std::size_t i = 0; i < zaznamy.size(); ++i) {
        std::uint32_t v = 0;
        for (std::size_t b = 0; b < 4; ++b) v |= std::uint32_t(std::uint8_t((*predmety)[4 * i + b])) << (8 * b);
        over(po.stav[zaznamy[i]] == static_cast<std::int32_t>(v), "an item state differs from its record");
    }
    over(po.stav[bomba] == pred.stav[bomba] && po.stav[cistic] == pred.stav[cistic],
         "the bomb or the cleaner changed");
    over(po.stav.rozehrano == pred.stav.rozehrano, "a load changed whether a game was started");

    const std::string kod = zWin1250(mistnost->substr(0, mistnost->find_first_of(std::string_view("\r\x1a", 2))));
    const bool mistnostExistuje = najdiMistnost(kod) != nullptr;
    over(po.stav.mistnost == (mistnostExistuje ? kod : std::string("predsk")), "the wrong room was entered");

    std::vector<std::string> log = pred.panely[3];
    log.emplace_back(">> Hra nahrána.");
    if (!mistnostExistuje) log.emplace_back(">> Data byla změněna.");
    over(po.panely[3] == log, "the log did not get exactly the load lines");

    const Pohyb* p = najdiPohyb(po.stav.mistnost);
    over(p != nullptr, "the room has no moves");
    std::vector<std::string> vychody;
    for (std::size_t s = 0; s < pocetSmeru; ++s)
        if (pruchozi(*p, static_cast<Smer>(s), po.stav)) vychody.emplace_back(smery[s].stitek);
    over(po.panely[4] == vychody, "the exits pane does not match the loaded room");
    over(!po.panely[0].empty(), "the description pane is empty");
    over(po.panely[2] == fuzz::neseno(po.stav), "the inventory pane does not show the loaded items");
    return 0;
}
