// The journal of a game in progress: every event the main window took since the program
// started, in order, with what the player and the save slot answered while it ran. The game
// is deterministic, so replaying the journal on a fresh core rebuilds the same game: the
// state, every pane, the log and the menu items. The journal is the program's own and never
// goes into the save slot.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kravalon {

// The menu items of the main window.
enum class Polozka { Novhra1, Nastuloenouhru1, Uloitstvajchru1, Konec1, napov, About1, Pbh1, Pkazy1 };

// What the window system or the save slot answered while an event ran, in the order asked.
struct Odpoved {
    enum class Druh : std::uint8_t {
        ano,      // a Yes/No box answered Yes
        ne,       // answered No, or closed
        ulozeno,  // the slot was written
        nahrano,  // the slot was read: `data` holds its bytes (the 72 record bytes, then the room code)
        chyba,    // the slot failed: `data` holds the message
    };
    Druh druh = Druh::ne;
    std::string data;

    bool operator==(const Odpoved&) const = default;
};

// One event of the main window.
struct Zaznam {
    enum class Druh : std::uint8_t {
        aktivace,  // the main window took the focus (its first showing, back from the final window)
        text,      // the command line's text became `text`
        enter,     // Enter in the command line
        menu,      // a menu item that was enabled; a side window it opened has been closed
    };
    Druh druh = Druh::aktivace;
    Polozka polozka = Polozka::Novhra1;
    std::string text;
    std::vector<Odpoved> odpovedi;
    // Whether the event changed the game at all (a command in the intro, a side window or a
    // box answered No do not). Not written to a file: a replay finds it again.
    bool zmena = false;

    bool operator==(const Zaznam& z) const {
        return druh == z.druh && polozka == z.polozka && text == z.text && odpovedi == z.odpovedi;
    }
};

inline Zaznam zaznamDruhu(Zaznam::Druh druh, std::string text = {}, Polozka polozka = Polozka::Novhra1) {
    Zaznam z;
    z.druh = druh;
    z.text = std::move(text);
    z.polozka = polozka;
    return z;
}

struct Denik {
    std::uint32_t semeno = 0;  // the advert generator's seed at the program's start
    std::vector<Zaznam> zaznamy;

    bool operator==(const Denik&) const = default;
    // The events the player sees as commands: Enter and the menu items, where they changed the game.
    static bool prikaz(const Zaznam& z) {
        return z.zmena && (z.druh == Zaznam::Druh::enter || z.druh == Zaznam::Druh::menu);
    }
    bool maPrikaz() const;
};

// A menu item's word, as the line protocol names it after its ':' ("nova" for Nová hra).
std::string_view slovoPolozky(Polozka polozka);

// --- The journal as a file -------------------------------------------------------------------
// UTF-8 text, one event a line, a first line naming the format's version and a last line with
// the number of events and a checksum of everything before it, so that a file cut short or
// changed anywhere is known as such.

// The most a journal file may hold; a bigger one is refused unread.
inline constexpr std::size_t nejvetsiDenik = std::size_t{4} << 20;

std::string zapisDeniku(const Denik& denik);
// The same in pieces, for a store that keeps each event apart: the first lines (the version and
// the seed), one event's line, and the last line added to the lines before it.
std::string zacatekDeniku(std::uint32_t semeno);
std::string radekDeniku(const Zaznam& z);
std::string uzavriDenik(std::string radky);

enum class VadaDeniku { zadna, neuplny, poskozeny, jinaVerze, velky };
struct CteniDeniku {
    std::optional<Denik> denik;
    VadaDeniku vada = VadaDeniku::zadna;
};
// Reads what zapisDeniku wrote; anything else is a fault and gives no journal.
CteniDeniku ctiDenik(std::string_view obsah);
// One line for the player on a journal that cannot be used.
std::string_view textVady(VadaDeniku vada);

}  // namespace kravalon
