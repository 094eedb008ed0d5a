#include "ui/text/terminal.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "game/text.h"
#include "game/texty.h"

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

constexpr std::string_view vyzva = "Příkaz >> ";

}  // namespace

Terminal::Terminal(std::istream& vstup, std::ostream& vystup, bool interaktivni)
    : proud_(std::make_unique<CteniZProudu>(vstup, interaktivni ? &vystup : nullptr)),
      in_(*proud_), out_(vystup), hra_(*this) {}

Terminal::Terminal(CteniRadku& vstup, std::ostream& vystup) : in_(vstup), out_(vystup), hra_(*this) {}

int Terminal::beh() {
    // Showing the main window activates it: the intro reset.
    smazaniVypsano_ = hra_.okno.Memo4.smazani;
    hra_.aktivace();
    vypisZmeny();

    while (!zavreno_) {
        const std::optional<std::string> radek = in_.prikaz(vyzva);
        if (!radek) break;
        krok(*radek);
        vypisZmeny();
    }
    return 0;
}

void Terminal::krok(const std::string& radek) {
    if (posledniOtevreno_) {
        // The main window takes the focus back from the final window.
        posledniOtevreno_ = false;
        hra_.aktivace();
    }
    if (!radek.empty() && radek[0] == ':') {
        for (const MenuPrikaz& m : menuPrikazy) {
            if (radek == m.slovo) {
                hra_.menu(m.polozka);
                return;
            }
        }
        out_ << "[Menu: :nova :nacist :ulozit :konec :napoveda :about :pribeh :prikazy]\n";
        return;
    }
    hra_.napis(radek);
    hra_.Edit1KeyPress(U'\r');
}

// Log lines appended since the last print, also across a clear of the log. A box shown
// during a command is printed when it is shown; the command's log lines follow it.
void Terminal::vypisLog() {
    const auto& log = hra_.okno.Memo4;
    if (log.smazani != smazaniVypsano_) {
        smazaniVypsano_ = log.smazani;
        logVypsano_ = 0;
    }
    for (; logVypsano_ < log.radky.size(); ++logVypsano_) out_ << log.radky[logVypsano_] << '\n';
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
        if (radky == vypsano_[i]) continue;
        out_ << panely[i].first << '\n';
        for (const std::string& r : radky) out_ << "  " << r << '\n';
        vypsano_[i] = radky;
    }
    out_ << std::flush;
}

void Terminal::vypisOkno(std::string_view nadpis, const std::vector<std::string>& radky) {
    out_ << '[' << nadpis << "]\n";
    for (const std::string& r : radky) out_ << "  " << r << '\n';
    out_ << std::flush;
}

bool Terminal::otazka(std::string_view text) {
    out_ << "[Confirm] " << text << " (a/n)" << std::endl;
    const std::optional<std::string> odpoved = in_.odpoved();
    return odpoved == "a" || odpoved == "ano";
}

void Terminal::chyba(std::string_view zprava) {
    out_ << "[Kravalon] " << zprava << std::endl;
}

void Terminal::vedlejsi(Vedlejsi okno) {
    switch (okno) {
        case Vedlejsi::pribeh:
            vypisOkno(texty::nadpisPribeh, {texty::pribeh.begin(), texty::pribeh.end()});
            break;
        case Vedlejsi::prikazy:
            vypisOkno(texty::nadpisPrikazy, {texty::prikazy.begin(), texty::prikazy.end()});
            break;
        case Vedlejsi::napoveda:
            // The window opens with its activation, which loads the help; a file that cannot be
            // read has shown the error box instead.
            if (const auto dokument = hra_.RichEdit1Change()) vypisOkno(texty::nadpisNapoveda, rtf::radky(*dokument));
            break;
        case Vedlejsi::about:
            vypisOkno(texty::nadpisAbout, {texty::about.begin(), texty::about.end()});
            break;
    }
}

void Terminal::posledni() {
    std::vector<std::string> radky(texty::konec.begin(), texty::konec.end());
    radky.push_back("Heslo: " + std::string(texty::heslo));
    radky.insert(radky.end(), texty::soutez.begin(), texty::soutez.end());
    vypisOkno(texty::nadpisPosledni, radky);
    posledniOtevreno_ = true;
}

void Terminal::zavri() { zavreno_ = true; }

}  // namespace kravalon
