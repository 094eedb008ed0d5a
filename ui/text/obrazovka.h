// The full-screen terminal front end: the main window's panes in the window's arrangement,
// its menu bar and keys, the boxes and side windows drawn over it. It draws the core's window
// model on a Platno; a pane is wrapped and drawn again only when it changed.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/hra.h"
#include "ui/historie.h"
#include "ui/sledovani.h"
#include "ui/text/platno.h"
#include "ui/text/zalomeni.h"
#include "ui/text/soubory_hry.h"

namespace kravalon {

class Obrazovka : public Host {
public:
    // The game's files where `mista` says (the working folder's, unless given).
    explicit Obrazovka(Platno& platno, Mista mista = {});
    // Runs until the main window closes or the input is gone; returns the exit status.
    int beh();

    // One key as beh() takes it, and the screen brought up to date after it.
    void klavesa(const Klavesa& k);
    void kresli();
    bool zavreno() const { return zavreno_ || vstupPryc_; }
    Hra& hra() { return hra_; }
    // The files kept beside the game (before beh()): with a journal's file, the last run's game
    // in it is offered at start (F12), and the file follows the game after each key.
    SouboryHry& soubory() { return soubory_; }

    bool otazka(std::string_view text) override;
    void chyba(std::string_view zprava) override;
    void vedlejsi(Vedlejsi okno) override;
    void posledni() override;
    void zavri() override;

    // A rectangle of the screen: rows y..y+h-1, columns x..x+w-1.
    struct Obdelnik {
        int y = 0, x = 0, h = 0, w = 0;
    };
    // A pane's lines wrapped to a width, kept up to date from what changed in the pane.
    struct Zalomeny {
        Sledovani sledovani;
        int sirka = -1;
        std::vector<std::u32string> rady;
        std::vector<std::size_t> zacatky;  // the row each of the pane's lines begins at (not for prose)
        bool proza = false;  // the author's line breaks undone where the pane is narrower (odstavce)
        bool polozky = false;  // one item a line, centred, an item that wraps as one block
        std::size_t prvni = 0;  // the first row shown, in a pane that holds more than it shows
        bool kreslit = false;   // drawn again (scrolled) though its rows did not change
        // True when the rows changed; lines appended since the last call are the only ones wrapped.
        bool obnov(const Pane& pane, int sirka);
    };

private:
    struct Rozlozeni {
        int w = 0, h = 0;
        bool male = true;
        Obdelnik popis, log, reklama, vychody, vidis, inventar, skola;
        Obdelnik popisRam, logRam, vychodyRam, vidisRam, inventarRam, skolaRam;
        int firmaY = -1;  // the maker's line, or -1 where there is no room
    };
    // An overlay: a framed box with a caption, text rows and buttons.
    struct Prekryv {
        std::u32string nadpis;
        std::vector<std::u32string> radky;
        bool stred = false;
        std::vector<std::u32string> tlacitka;
        int vybrane = 0;
        std::size_t od = 0;  // first row shown, for the windows that scroll
        std::optional<rtf::Dokument> dokument;  // the help: laid out as rich text instead of `radky`
    };

    template <class F> void volej(F&& f);
    void rozloz();
    void kresliVse();
    void kresliPane(Zalomeny& z, const Pane& p, const Obdelnik& r, Barva b, bool stred, bool odKonce);
    void kresliRadky(const Obdelnik& r, const std::vector<std::u32string>& rady, std::size_t od, Barva b,
                     bool stred);
    void kresliRam(const Obdelnik& r, std::u32string_view nadpis, Barva ram, Barva titulek);
    // The frame's lower edge again, with what lies above and below the rows shown and the keys that show it.
    void kresliZnacky(const Obdelnik& ram, bool nahore, bool dole, std::u32string_view klavesy, Barva b);
    void dalsiStrana();
    void kresliMenu();
    void kresliPrikaz();
    void kresliPrekryv(Prekryv& o);
    void kresliSazbu(const Obdelnik& r, const std::vector<Sazba>& rady, std::size_t od);
    // Shows an overlay until a key it is given answers true; false when the input went first.
    template <class F> bool modalni(Prekryv& o, F&& naKlavesu);
    bool posun(Prekryv& o, const Klavesa& k);
    void menuKlavesa(const Klavesa& k);
    void otevriMenu(int m);
    void dalsiPolozka(int smer);
    void upravy(const Klavesa& k);
    void spustMenu(Polozka p);
    // The game replaced in place (F7, F12): the command line, the final window and every pane
    // drawn from the game as it is now.
    void poObnoveni();

    Platno& p_;
    Hra hra_;
    Historie historie_;
    std::u32string radek_;
    std::size_t kurzor_ = 0;
    std::size_t radekOd_ = 0;  // the command line's first character shown
    Rozlozeni r_;
    Zalomeny popis_, log_, reklama_, vychody_, vidis_, inventar_;
    std::size_t logZpet_ = 0;  // rows the log is scrolled back from its newest
    // The first log line of the last command's answer, shown from there when it is longer than the log.
    std::size_t odpoved_ = SIZE_MAX;
    bool vse_ = true;          // the whole screen is drawn again
    int menu_ = -1;            // the open menu, -1 for none
    int polozka_ = 0;
    bool posledni_ = false;
    Prekryv posledniOkno_;
    std::vector<Prekryv*> modalniOkna_;  // boxes and side windows open, innermost last
    bool zavreno_ = false;
    bool vstupPryc_ = false;
    SouboryHry soubory_;
    std::optional<Denik> rozehrana_;  // the last run's game, while it is offered
    std::u32string hlaseni_;          // one line in the status bar, until the next key
    std::u32string zpravaNakreslena_;
    std::u32string zpravaStavu() const;
};

}  // namespace kravalon
