// What the full screen needs of the terminal: characters at places, keys, the size. The
// drawing library behind it is a module of its own (app/), so a game read from a pipe never
// loads it.
#pragma once
#include <cstdint>
#include <string_view>

namespace kravalon {

// The roles the screen draws in; the module gives each its colours, or bold and reverse
// where the terminal has none.
enum class Barva : std::uint8_t {
    zakladni,      // the screen's ground
    popis,         // the description: lime on black
    log,           // the command log: white on grey
    reklama,       // the advert line
    vychody,       // the exits
    nadpis,        // VIDÍŠ and INVENTÁŘ: red
    firma,         // the maker's line: blue
    lista,         // the menu bar and the status bar
    listaVybrana,  // an open menu in the bar, the chosen item
    listaSeda,     // a disabled menu item
    okno,          // boxes and side windows
    oknoTucne,     // bold text in them
    oknoNadpis,    // their captions
    tlacitko,      // the chosen button
    pocet
};

struct Klavesa {
    enum Druh : std::uint8_t {
        psani,  // a character typed, in `znak`; Ctrl letters come as their control codes
        enter, zpet, smaz, vlevo, vpravo, domu, konec, nahoru, dolu, stranaNahoru, stranaDolu, tabulator, escape,
        funkce,  // F`cislo`
        alt,     // Alt with the letter in `znak`
        velikost,  // the terminal was resized
        zadna,     // the input is gone
    };
    Druh druh = zadna;
    char32_t znak = 0;
    int cislo = 0;
};

// How many columns of a terminal a character takes: 2 for a wide one (CJK, most emoji), 0 for
// one that joins the character before it, 1 for any other. The screen counts the command line
// in columns with it, and the canvas places characters by it, so that no row grows past the
// screen's edge.
int sirkaZnaku(char32_t c);
// The columns of a text.
int sirkaTextu(std::u32string_view text);

// A row of cells as a canvas keeps it: a character in each, its role in the top byte. A wide
// character fills two cells, the second holding `pokracovani`; a joining one (width 0) is left
// out; what does not fit before the row's end is cut there.
inline constexpr std::uint32_t pokracovani = 0xFFFFFF;
void zapisDoRady(std::uint32_t* rada, int sirka, int x, std::u32string_view text, std::uint32_t role);

class Platno {
public:
    virtual ~Platno() = default;
    virtual int sirka() const = 0;
    virtual int vyska() const = 0;
    // Characters from row y, column x on, cut at the screen's edge; a column is what
    // sirkaZnaku counts.
    virtual void pis(int y, int x, std::u32string_view text, Barva b) = 0;
    // Where the cursor stands after `ukaz`; y < 0 hides it.
    virtual void kurzor(int y, int x) = 0;
    // Sends what changed on the screen since the last time to the terminal.
    virtual void ukaz() = 0;
    // The next `ukaz` paints the whole screen anew (Ctrl-L).
    virtual void prekresli() = 0;
    virtual Klavesa klavesa() = 0;
};

}  // namespace kravalon
