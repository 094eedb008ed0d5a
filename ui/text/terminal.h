// The terminal front end: reads command lines from a stream and prints what the main window
// would show. Its protocol is fixed, since tests and scripts drive it.
#pragma once
#include <array>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/hra.h"
#include "ui/sledovani.h"
#include "ui/text/cteni_radku.h"
#include "ui/text/soubory_hry.h"

namespace kravalon {

class Terminal : public Host {
public:
    // The prompt is printed only when `interaktivni`.
    Terminal(std::istream& vstup, std::ostream& vystup, bool interaktivni);
    Terminal(CteniRadku& vstup, std::ostream& vystup);
    // Runs until the end of input or until the main window closes; returns the exit status.
    int beh();

    bool otazka(std::string_view text) override;
    void chyba(std::string_view zprava) override;
    void vedlejsi(Vedlejsi okno) override;
    void posledni() override;
    void zavri() override;

    Hra& hra() { return hra_; }

    // A person reads the lines at a terminal: each is wrapped to the width `sirka` gives at
    // that moment, pane lines keeping their indent, and one line at start says how to begin.
    void naTerminalu(int (*sirka)()) { sirka_ = sirka; }

    // The files kept beside the game (before beh()): with a journal's file, the last run's game
    // in it is offered at start (":pokracovat"), and the file follows the game after each event.
    SouboryHry& soubory() { return soubory_; }

private:
    void krok(const std::string& radek);
    // The game replaced in place (a command taken back, the last run's game continued): the
    // log counts as printed, the panes print where they differ.
    void poObnoveni();
    void zapisSoubory();
    void vypisLog();
    void vypisZmeny();
    void vypisOkno(std::string_view nadpis, const std::vector<std::string>& radky);
    void vypis(std::string_view radek, bool odsazeny = false);
    void posli(bool hned);
    int chybaVstupu();

    std::unique_ptr<CteniRadku> proud_;
    CteniRadku& in_;
    std::ostream& out_;
    Hra hra_;
    bool zavreno_ = false;
    bool posledniOtevreno_ = false;
    Sledovani log_;
    // The other panes print whole when their lines differ from the lines printed.
    std::array<Sledovani, 5> vypsano_{Sledovani(true), Sledovani(true), Sledovani(true), Sledovani(true),
                                      Sledovani(true)};
    int (*sirka_)() = nullptr;
    std::string vystup_;  // what the current step printed, not yet written to the stream
    SouboryHry soubory_;
    std::optional<Denik> rozehrana_;  // the last run's game, while it is offered
    bool chybaSouboru_ = false;
};

// What a side window and the final window show, line by line, in both terminal front ends.
// Nothing for a help that cannot be read: the core has shown the error box, and the window
// does not open.
std::string_view nadpisOkna(Vedlejsi okno);
std::optional<std::vector<std::string>> radkyOkna(Hra& hra, Vedlejsi okno);
std::vector<std::string> radkyPosledniho();

}  // namespace kravalon
