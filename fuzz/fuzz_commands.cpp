// Plays a script decoded from the input through the real core, from a new game, and checks
// after every step what must hold whatever the player does: item states only move forward
// (except through a new game or a load), stay in 0..3 unless a load put another value there,
// the room code is a room or the intro, and the inventory and exits panes agree with the state.
//
// Input bytes, read one at a time (the end of the input ends the script):
//   op % 8 == 0      a menu item: the next byte picks it;
//   op % 8 == 1      a raw command line: the next byte % 24 is its length, then that many bytes;
//   op % 8 == 2, 3   a direction word;
//   op % 8 == 4      a whole-line command ("sestroj bombu", "mluv", ...);
//   otherwise        a verb, a separator and an object word, each picked by the next bytes.
// A Yes/No box takes the next byte as its answer (odd = Yes).
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/hra.h"
#include "game/mapa.h"
#include "fuzz/stitky.h"

namespace {

using namespace kravalon;

struct Vstup {
    const std::uint8_t* data;
    std::size_t size, pos = 0;
    bool konec() const { return pos >= size; }
    std::uint8_t bajt() { return pos < size ? data[pos++] : 0; }
};

struct FuzzHost : Host {
    Vstup* vstup = nullptr;
    std::vector<std::string> chyby;
    bool zavreno = false, posledniOtevreno = false;

    bool otazka(std::string_view) override { return vstup->bajt() & 1; }
    void chyba(std::string_view zprava) override { chyby.emplace_back(zprava); }
    void vedlejsi(Vedlejsi) override {}
    void posledni() override { posledniOtevreno = true; }
    void zavri() override { zavreno = true; }
};

constexpr std::string_view smeroveSlovo[] = {
    "s", "j", "v", "z", "n", "d", "sever", "jih", "vychod", "zapad", "nahoru", "dolu",
};
constexpr std::string_view celeRadky[] = {
    "sestroj bombu", "nainstaluj bombu", "mluv", "konec", "", "zkoumej", "seber", "mluv s nim",
};
constexpr std::string_view slovesa[] = {"seber", "vezmi", "zkoumej", "otevri", "pouzij", "mluv", "daruj"};
constexpr std::string_view oddelovace[] = {" ", " ", " ", "", "  ", "-"};
// The object words the verbs look for.
constexpr std::string_view slova[] = {
    "bramborak", "limonadu", "cistic", "dratek", "pajku", "placatici", "pribor", "zrcadlo",
    "sroubovak", "pacidlo", "vytrynu", "skrinku", "dvere", "knihu", "klic", "sondu", "listek",
    "programator", "kyselinu", "koste", "kalkulacku", "multimetr", "bombu", "auta", "automaty",
    "batohy", "bedrneho", "blazny", "bundy", "ceduli", "cedulku", "ctibora", "deti", "diplomy",
    "divky", "epesaky", "folu", "fotky", "hieroglify", "ilonu", "jidlo", "kachlicky", "knihovnici",
    "knihy", "kopirku", "krabice", "krabicku", "kresbu", "kucharky", "kvetiny", "kytky", "letak",
    "lorata", "loratovou", "mede", "misy", "montera", "motorky", "musky", "nalepky", "napisy",
    "nastenku", "okenko", "okna", "oldu", "ornamenty", "panacka", "papirek", "parkoviste", "piku",
    "pisoary", "pocitace", "pristroje", "radiator", "rybala", "schema", "skrin", "skrinky", "slupku",
    "soucastky", "stojanky", "studenty", "stul", "tabuli", "telocvikare", "travnik", "uklizecku",
    "umyvadla", "umyvadlo", "vratneho", "vrtacky", "vyrobky", "vytryny", "zabradli", "zaky",
    "zarivky", "zebrik", "zorkyho", "elm", "vchod", "vrat", "sborovna",
};
constexpr Polozka polozky[] = {
    Polozka::Novhra1, Polozka::Nastuloenouhru1, Polozka::Uloitstvajchru1, Polozka::Konec1,
    Polozka::napov,   Polozka::About1,          Polozka::Pbh1,            Polozka::Pkazy1,
};

[[noreturn]] void selhani(const char* co, std::size_t krok, const Hra& hra) {
    std::fprintf(stderr, "invariant broken after step %zu: %s (room \"%s\")\n", krok, co,
                 hra.stav.mistnost.c_str());
    for (std::size_t i = 0; i < pocetPredmetu; ++i) std::fprintf(stderr, " %d", hra.stav.predmety[i]);
    std::fprintf(stderr, "\n");
    std::abort();
}

const std::string& slozkaUlozeni() {
    static const std::string slozka = [] {
        // tmpfs where there is one: saving syncs its files, which a disk makes slow
        char vzor[] = "/dev/shm/kravalon-fuzz-save-XXXXXX";
        if (!std::filesystem::is_directory("/dev/shm")) std::strcpy(vzor, "/tmp/kravalon-fuzz-XXXXXX");
        const char* d = ::mkdtemp(vzor);
        if (!d) std::abort();
        static std::string cesta;
        cesta = d;
        std::atexit([] { std::error_code e; std::filesystem::remove_all(cesta, e); });
        return cesta + "/";
    }();
    return slozka;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& save = slozkaUlozeni();
    std::error_code e;
    std::filesystem::remove(save + "save_o.sav", e);
    std::filesystem::remove(save + "save_m.sav", e);

    Vstup vstup{data, size};
    FuzzHost host;
    host.vstup = &vstup;
    Hra hra(host, KRAVALON_SOURCE_DIR "/data/", save);
    hra.aktivace();
    hra.menu(Polozka::Novhra1);
    if (!host.chyby.empty()) selhani("a new game showed an error box", 0, hra);

    Stav pred = hra.stav;
    // Out-of-range values are allowed only where a load put them, until the state changes.
    std::array<bool, pocetPredmetu> zLoadu{};
    std::array<std::int32_t, pocetPredmetu> nactene{};

    for (std::size_t krok = 1; !vstup.konec() && !host.zavreno; ++krok) {
        if (host.posledniOtevreno) {
            // The main window takes the focus back from the final window.
            host.posledniOtevreno = false;
            hra.aktivace();
        }
        bool novaNeboLoad = false, load = false;
        const std::size_t chybPred = host.chyby.size();
        const std::uint8_t op = vstup.bajt();
        std::string radek;
        bool jeRadek = true;
        switch (op % 8) {
            case 0: {
                const Polozka p = polozky[vstup.bajt() % std::size(polozky)];
                novaNeboLoad = p == Polozka::Novhra1 || p == Polozka::Nastuloenouhru1;
                load = p == Polozka::Nastuloenouhru1;
                hra.menu(p);
                jeRadek = false;
                break;
            }
            case 1: {
                const std::size_t n = vstup.bajt() % 24;
                for (std::size_t i = 0; i < n && !vstup.konec(); ++i) radek += static_cast<char>(vstup.bajt());
                break;
            }
            case 2:
            case 3: radek = smeroveSlovo[(op / 8) % std::size(smeroveSlovo)]; break;
            case 4: radek = celeRadky[(op / 8) % std::size(celeRadky)]; break;
            default:
                radek = slovesa[vstup.bajt() % std::size(slovesa)];
                radek += oddelovace[(op / 8) % std::size(oddelovace)];
                radek += slova[vstup.bajt() % std::size(slova)];
                break;
        }
        if (jeRadek) {
            hra.napis(radek);
            hra.Edit1KeyPress(U'\r');
        }

        const Stav& ted = hra.stav;
        if (host.chyby.size() != chybPred && !load) selhani("an error box outside a load", krok, hra);
        if (!novaNeboLoad) {
            for (std::size_t i = 0; i < pocetPredmetu; ++i)
                if (ted.predmety[i] < pred.predmety[i]) selhani("an item state moved backwards", krok, hra);
        }
        for (std::size_t i = 0; i < pocetPredmetu; ++i) {
            const std::int32_t s = ted.predmety[i];
            const bool mimo = s < mimoHru || s > pryc;
            if (load) {
                zLoadu[i] = mimo;
                nactene[i] = s;
            } else if (s != nactene[i]) {
                zLoadu[i] = false;
            }
            if (mimo && !zLoadu[i]) selhani("an item state out of 0..3", krok, hra);
        }

        if (ted.mistnost != "uvod") {
            if (!najdiMistnost(ted.mistnost)) selhani("the room code names no room", krok, hra);
            const Pohyb* p = najdiPohyb(ted.mistnost);
            if (!p) selhani("a room without moves", krok, hra);
            std::vector<std::string> vychody;
            for (std::size_t s = 0; s < pocetSmeru; ++s)
                if (pruchozi(*p, static_cast<Smer>(s), ted)) vychody.emplace_back(smery[s].stitek);
            // Placing the bomb empties the pane for good, until a load enters a room again.
            const bool poKonci = hra.okno.Edit1.readOnly && hra.okno.Memo5.radky.empty();
            if (hra.okno.Memo5.radky != vychody && !poKonci)
                selhani("the exits pane differs from the moves", krok, hra);
        }

        if (hra.okno.Memo3.radky != fuzz::neseno(ted))
            selhani("the inventory pane differs from the carried items", krok, hra);

        pred = ted;
    }
    return 0;
}
