#include "ui/text/terminal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>

#include "game/chyba.h"
#include "game/text.h"
#include "game/texty.h"
#include "ui/popis_okna.h"
#include "ui/text/zalomeni.h"

namespace kravalon {
namespace {

struct MenuPrikaz {
    std::string_view slovo;
    Polozka polozka;
};
constexpr MenuPrikaz menuPrikazy[] = {
    {":nova", Polozka::Novhra1},   {":nacist", Polozka::Nastuloenouhru1},
    {":ulozit", Polozka::Uloitstvajchru1}, {":konec", Polozka::Konec1},
    {":napoveda", Polozka::napov}, {":about", Polozka::About1},
    {":pribeh", Polozka::Pbh1},    {":prikazy", Polozka::Pkazy1},
};

constexpr std::string_view jakZacit = "Novou hru začneš příkazem :nova, nápovědu vypíše :napoveda.";
constexpr std::string_view nabidka = "Rozehranou hru z minula obnovíš příkazem :pokracovat.";

// Text from the data files, the help above all, on its way to a terminal: a control character
// other than a tab (an escape sequence could set the title or the clipboard, or clear the
// screen) becomes '?', as on the full screen. C1 controls are UTF-8 0xC2 0x80..0x9F.
std::string_view bezRidicich(std::string_view radek, std::string& misto) {
    const auto ridici = [&](std::size_t i) {
        const auto c = static_cast<unsigned char>(radek[i]);
        return (c < 0x20 && c != '\t') || c == 0x7F ||
               (c == 0xC2 && i + 1 < radek.size() && static_cast<unsigned char>(radek[i + 1]) >= 0x80 &&
                static_cast<unsigned char>(radek[i + 1]) < 0xA0);
    };
    // Most lines hold none: a byte that may begin one is looked for first, one table lookup each.
    static constexpr auto muze = [] {
        std::array<bool, 256> t{};
        for (int c = 0; c < 0x20; ++c) t[c] = c != '\t';
        t[0x7F] = t[0xC2] = true;
        return t;
    }();
    // Eight bytes at a time first: a word with no byte below 0x20, no 0x7F and no 0xC2 holds
    // none (each test is exact for the word as a whole, if not for the byte it points at).
    constexpr std::uint64_t jedna = 0x0101010101010101u, horni = 0x8080808080808080u;
    const auto nula = [](std::uint64_t w) { return (w - jedna) & ~w & horni; };
    const auto kandidat = [&](std::uint64_t w) {
        return (((w - 0x20 * jedna) & ~w) | nula(w ^ (0x7F * jedna)) | nula(w ^ (0xC2 * jedna))) & horni;
    };
    std::size_t i = 0;
    for (;;) {
        while (i + 8 <= radek.size()) {
            std::uint64_t w;
            std::memcpy(&w, radek.data() + i, 8);
            if (kandidat(w)) break;
            i += 8;
        }
        // Byte by byte through a word that may hold one, or through the last few bytes.
        const std::size_t konec = std::min(i + 8, radek.size());
        while (i < konec && !(muze[static_cast<unsigned char>(radek[i])] && ridici(i))) ++i;
        if (i < konec || i == radek.size()) break;
    }
    if (i == radek.size()) return radek;
    misto.assign(radek.substr(0, i));
    for (; i < radek.size(); ++i) {
        if (!ridici(i)) {
            misto += radek[i];
        } else {
            misto += '?';
            if (radek[i] == '\xC2') ++i;
        }
    }
    return misto;
}

// Output that did not reach standard output: one line on standard error, and the status.
int chybaZapisu() {
    const int e = errno;
    std::cerr << "kravalon: cannot write to standard output" << (e ? ": " : "") << (e ? std::strerror(e) : "")
              << std::endl;
    return 1;
}

}  // namespace

Terminal::Terminal(std::istream& vstup, std::ostream& vystup, bool interaktivni)
    : proud_(std::make_unique<CteniZProudu>(vstup, interaktivni ? &vystup : nullptr)),
      in_(*proud_), out_(vystup), hra_(*this) {}

Terminal::Terminal(CteniRadku& vstup, std::ostream& vystup) : in_(vstup), out_(vystup), hra_(*this) {}

int Terminal::beh() {
    // Showing the main window activates it: the intro reset.
    hra_.aktivace();
    vypisZmeny();
    if (sirka_) vypis(jakZacit);
    if (!soubory_.denik.empty()) {
        Rozehrana r = ctiRozehranou(soubory_.denik, soubory_.mista);
        if (!r.vada.empty()) vypis(r.vada);
        if (r.denik) vypis(nabidka);
        soubory_.chranit = r.denik || !r.vada.empty();
        rozehrana_ = std::move(r.denik);
    }
    zapisSoubory();
    posli(true);
    if (!out_) return chybaZapisu();

    while (!zavreno_) {
        static const std::string vyzva = popis::hlavni(popis::vyzva).text + " ";
        const std::optional<std::string> radek = in_.prikaz(vyzva);
        if (!radek) {
            if (in_.chyba()) return chybaVstupu();
            break;
        }
        try {
            krok(*radek);
            vypisZmeny();
            zapisSoubory();
        } catch (const std::bad_alloc&) {
            // Memory that ran out while the answer was printed: the error box, as in the core,
            // and the game goes on.
            chyba(textChyby("Out of memory"));
        }
        // The answer goes out before the program waits for the next line; while the lines come
        // faster than they are answered, the answers go out together.
        posli(!in_.maRadek());
        if (!out_) return chybaZapisu();
    }
    posli(true);
    if (!out_) return chybaZapisu();
    return 0;
}

int Terminal::chybaVstupu() {
    posli(true);
    std::cerr << "kravalon: cannot read standard input: " << std::strerror(in_.chyba()) << std::endl;
    return 1;
}

// One line of output; at a terminal wrapped to its width, the rows of an indented line
// indented alike.
void Terminal::vypis(std::string_view radek, bool odsazeny) {
    std::string cisty;
    radek = bezRidicich(radek, cisty);
    const int w = sirka_ ? sirka_() : 0;
    const std::string_view odsazeni = odsazeny ? "  " : "";
    if (w <= static_cast<int>(odsazeni.size()) + 1) {
        vystup_.append(odsazeni).append(radek).push_back('\n');
        return;
    }
    for (const std::u32string& r : zalom(znaky(radek), w - static_cast<int>(odsazeni.size())))
        vystup_.append(odsazeni).append(utf8(r)).push_back('\n');
}

// What a step printed goes to the stream in one write (each insertion into the stream costs
// about as much as a line), before anything else is written or read; `hned` flushes it.
void Terminal::posli(bool hned) {
    if (!vystup_.empty()) {
        out_.write(vystup_.data(), static_cast<std::streamsize>(vystup_.size()));
        vystup_.clear();
        if (vystup_.capacity() > (std::size_t{1} << 20)) vystup_ = std::string();
    }
    if (hned) out_ << std::flush;
}

void Terminal::krok(const std::string& radek) {
    if (posledniOtevreno_) {
        // The main window takes the focus back from the final window.
        posledniOtevreno_ = false;
        hra_.aktivace();
    }
    if (radek == ":zpet") {
        if (!hra_.zpet()) {
            vypis("[Není co vzít zpět]");
            return;
        }
        vypis("[Zpět o jeden příkaz]");
        poObnoveni();
        return;
    }
    if (radek == ":pokracovat") {
        if (!rozehrana_ || hra_.denik().maPrikaz()) {
            vypis("[Není rozehraná hra, ve které pokračovat]");
            return;
        }
        const bool ok = hra_.obnov(*rozehrana_);
        rozehrana_.reset();
        soubory_.chranit = false;
        vypis(ok ? "[Pokračuješ v rozehrané hře]" : "[" + std::string(textVady(VadaDeniku::poskozeny)) + "]");
        poObnoveni();
        return;
    }
    if (!radek.empty() && radek[0] == ':') {
        for (const MenuPrikaz& m : menuPrikazy) {
            if (radek == m.slovo) {
                hra_.menu(m.polozka);
                return;
            }
        }
        vypis("[Menu: :nova :nacist :ulozit :konec :napoveda :about :pribeh :prikazy]");
        return;
    }
    hra_.napis(radek);
    hra_.Edit1KeyPress(U'\r');
}

void Terminal::poObnoveni() {
    log_.zmena(hra_.okno.Memo4);
    posledniOtevreno_ = hra_.posledniOtevreno();
}

void Terminal::zapisSoubory() {
    if (!soubory_.po(hra_) && !chybaSouboru_) {
        chybaSouboru_ = true;
        std::cerr << "kravalon: the game in progress cannot be written beside the game ("
                  << (soubory_.denik.empty() ? soubory_.zaznam : soubory_.denik + (soubory_.zaznam.empty() ? "" : ", " + soubory_.zaznam))
                  << ")" << std::endl;
    }
}

// Log lines appended since the last print, also across a clear of the log. A box shown
// during a command is printed when it is shown; the command's log lines follow it.
void Terminal::vypisLog() {
    const auto& log = hra_.okno.Memo4;
    const Zmena z = log_.zmena(log);
    if (!z) return;
    for (std::size_t i = z.od; i < log.radky.size(); ++i) vypis(log.radky[i]);
}

void Terminal::vypisZmeny() {
    vypisLog();

    const std::pair<std::string_view, const Pane*> panely[] = {
        {"[Popis]", &hra_.okno.Memo1},   {"[Východy]", &hra_.okno.Memo5},
        {"[Vidíš]", &hra_.okno.Memo2},   {"[Inventář]", &hra_.okno.Memo3},
        {"[Reklama]", &hra_.okno.Memo6},
    };
    for (std::size_t i = 0; i < std::size(panely); ++i) {
        const auto& radky = panely[i].second->radky;
        if (!vypsano_[i].zmena(*panely[i].second)) continue;
        vypis(panely[i].first);
        const int w = sirka_ ? sirka_() - 2 : 0;
        if (i == 0 && w > 0) {
            // The description's sentences wrapped anew where the terminal is narrower than its text.
            std::vector<std::u32string> z;
            for (const std::string& r : radky) z.push_back(znaky(r));
            for (const std::u32string& r : odstavce(z, w)) vypis(utf8(r), true);
        } else {
            for (const std::string& r : radky) vypis(r, true);
        }
    }
}

void Terminal::vypisOkno(std::string_view nadpis, const std::vector<std::string>& radky) {
    vypis("[" + std::string(nadpis) + "]");
    for (const std::string& r : radky) vypis(r, true);
    posli(true);
}

bool Terminal::otazka(std::string_view text) {
    vypis("[" + std::string(popis::nadpisOtazky) + "] " + std::string(text) + " (a/n)");
    posli(true);
    const std::optional<std::string> odpoved = in_.odpoved();
    return odpoved == "a" || odpoved == "ano";
}

void Terminal::chyba(std::string_view zprava) {
    vypis("[" + std::string(popis::nadpisChyby) + "] " + std::string(zprava));
    posli(true);
}

void Terminal::vedlejsi(Vedlejsi okno) {
    if (const auto radky = radkyOkna(hra_, okno)) vypisOkno(nadpisOkna(okno), *radky);
}

void Terminal::posledni() {
    vypisOkno(popis::posledniOkno().nadpis, radkyPosledniho());
    posledniOtevreno_ = true;
}

std::string_view nadpisOkna(Vedlejsi okno) { return popis::okno(okno).nadpis; }

std::optional<std::vector<std::string>> radkyOkna(Hra& hra, Vedlejsi okno) {
    switch (okno) {
        case Vedlejsi::pribeh: return std::vector<std::string>(texty::pribeh.begin(), texty::pribeh.end());
        case Vedlejsi::prikazy: return std::vector<std::string>(texty::prikazy.begin(), texty::prikazy.end());
        case Vedlejsi::napoveda: {
            // The window opens with its activation, which loads the help; a file that cannot be
            // read has shown the error box instead.
            const auto dokument = hra.RichEdit1Change();
            if (!dokument) return std::nullopt;
            return rtf::radky(*dokument);
        }
        case Vedlejsi::about: return std::vector<std::string>(texty::about.begin(), texty::about.end());
    }
    return std::nullopt;
}

std::vector<std::string> radkyPosledniho() {
    std::vector<std::string> radky(texty::konec.begin(), texty::konec.end());
    radky.push_back(popis::prvek("posledni_form", "Label1").text + " " + std::string(texty::heslo));
    radky.insert(radky.end(), texty::soutez.begin(), texty::soutez.end());
    return radky;
}

void Terminal::zavri() { zavreno_ = true; }

}  // namespace kravalon
