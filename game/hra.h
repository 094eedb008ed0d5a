// The game: the Game state, the window model and every action of the main window.
// Actions throw Chyba on a file error; the event entry points at the bottom catch it (and
// std::bad_alloc, as "Out of memory.") and show the error box, leaving what the action had
// changed so far.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/chyba.h"
#include "game/mapa.h"
#include "game/mista.h"
#include "game/okno.h"
#include "game/stav.h"
#include "help/rtf.h"

namespace kravalon {

// The menu items of the main window.
enum class Polozka { Novhra1, Nastuloenouhru1, Uloitstvajchru1, Konec1, napov, About1, Pbh1, Pkazy1 };

class Hra {
public:
    // Every file the game reads or writes is in `mista`.
    explicit Hra(Host& host, Mista mista = {});
    // The usual places, with the folders of the description files and of the save slot given.
    Hra(Host& host, std::string data, std::string save = "save/");

    const Mista& mista() const { return mista_; }
    // Where a window finds a picture.
    std::string obrazek(Obrazek obrazek) const;

    Stav stav;
    Okno okno;

    // --- Actions -------------------------------------------------------------------------
    void vidis();
    void inventar();
    void init1();
    void init();
    void spusteni();
    void zac();
    // Runs the room action named by `kod`; false when no room has that code.
    bool mistnost(std::string_view kod);
    void prikaz();
    void pohyb();
    void seber();
    void zkoumej();
    void otevri();
    void pouzij();
    void mluv();
    void daruj();
    void sesbomb();
    void nabomb();
    void konec();
    void Novhra1Click();
    void Konec1Click();
    void Uloitstvajchru1Click();
    void Nastuloenouhru1Click();
    void napovClick();
    void About1Click();
    void Pbh1Click();
    void Pkazy1Click();

    // One draw of the advert generator: an integer in 0..n-1 (0 when n is 0).
    std::uint32_t nahodne(std::int32_t n);
    std::uint32_t semeno = 0;

    // --- Events from the window system ---------------------------------------------------
    // The main window becomes active (its first showing, or the focus back from the final window).
    void aktivace();
    // A key typed into the command line; Enter ('\r') runs the command.
    void Edit1KeyPress(char32_t znak);
    // The whole text typed into the command line; refused while it is read-only.
    void napis(std::string_view text);
    // A menu item by mouse or by its key; a disabled item does nothing.
    void menu(Polozka polozka);
    bool povoleno(Polozka polozka) const;
    // The help window is activated or its text changes: the help file, read again and parsed.
    // Nothing when it cannot be read: the error box has been shown, and the window keeps the
    // text it had.
    std::optional<rtf::Dokument> RichEdit1Change();

private:
    void vstup(const Mistnost& m);
    void vstupPredsk(const Mistnost& m);
    void nactiPopis(std::string_view soubor);
    template <class F> void udalost(F&& f);

    Host& host_;
    Mista mista_;
    // Kept between rooms so that entering one allocates only the pane's lines.
    std::string cesta_, obsah_;
};

// The nine advert lines; the last one is shown at start-up.
extern const std::array<std::string_view, 9> reklamy;

}  // namespace kravalon
