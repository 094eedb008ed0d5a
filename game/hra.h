// The game: the Game state, the window model and every action of the main window.
// Actions throw Chyba on a file error; the event entry points at the bottom catch it (and
// std::bad_alloc, as "Out of memory.") and show the error box, leaving what the action had
// changed so far.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "game/chyba.h"
#include "game/denik.h"
#include "game/mapa.h"
#include "game/mista.h"
#include "game/okno.h"
#include "game/stav.h"
#include "help/rtf.h"

namespace kravalon {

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
    // The typed "konec": closes the main window without a question.
    void zavriOkno();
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

    // --- The journal ---------------------------------------------------------------------
    // Every event above is journaled once it has run (a text that changes nothing and a
    // disabled menu item are not events of the game).
    const Denik& denik() const { return denik_; }
    // Moves on each change of the journal: a front end that keeps it writes it again then.
    std::uint64_t revizeDeniku() const { return revizeDeniku_; }
    // The game from the program's start with `denik` replayed on it, nothing shown and the
    // save slot untouched: the state, panes, log and menu items become the ones the journal
    // recorded, and every pane reads as cleared, so that a front end draws it whole. False when
    // the journal does not fit the game (an answer missing or left over, an event the game
    // would not take); the game is then left as it was.
    bool obnov(const Denik& denik);
    // Takes back the last command (an Enter or a menu item that changed the game) with the
    // text typed for it: the journal replayed without them. False when there is none left.
    bool zpet();
    // The journal replayed on this game as obnov() does, with `pozorovatel` shown every box,
    // error and window on the way (its answers are not asked: the journal's are taken).
    bool prehraj(const Denik& denik, Host& pozorovatel);
    // The same step by step: the game as the program starts, with the advert generator's seed
    // `semeno` and an empty journal; then one recorded event replayed on it (false when it does
    // not fit: the game is then somewhere in that event).
    void novyBeh(std::uint32_t semeno);
    bool prehrajUdalost(const Zaznam& z, Host& pozorovatel);
    // The final window is open: shown, and the main window has not taken the focus back.
    bool posledniOtevreno() const { return posledni_; }

private:
    void vstup(const Mistnost& m);
    void vstupPredsk(const Mistnost& m);
    void vychody();
    void nactiPopis(std::string_view soubor);
    template <class F> void udalost(F&& f);
    template <class F> void zaznamenej(Zaznam z, F&& f);
    void vychozi();
    bool zeptej(std::string_view text);
    // The next answer the journal recorded for the event being replayed; null, and the replay
    // marked as not fitting, when there is none or it is of another kind.
    const Odpoved* odpovedDeniku(std::initializer_list<Odpoved::Druh> druhy);

    Host* host_;
    Denik denik_;
    std::uint64_t revizeDeniku_ = 0;
    std::vector<Odpoved> odpovedi_;                // of the event running
    const std::vector<Odpoved>* prehravane_ = nullptr;  // while replaying: the event's recorded ones
    std::size_t prehranych_ = 0;
    bool nesedi_ = false;
    int hloubka_ = 0;
    bool posledni_ = false;
    Mista mista_;
    // Kept between rooms so that entering one allocates only the pane's lines.
    std::string cesta_, obsah_;
};

// The nine advert lines; the last one is shown at start-up.
extern const std::array<std::string_view, 9> reklamy;

}  // namespace kravalon
