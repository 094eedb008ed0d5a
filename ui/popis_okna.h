// The chrome of the main window and the side windows, described once for every front end: the
// menu (items, captions, keys, separators), the captions and texts of the fixed controls, their
// hints and what a screen reader calls them, the side windows' captions and buttons, and the
// boxes. The window (ui/qt), the full screen (ui/text) and the page (web/) are built from it; a
// front end keeps only how it shows a thing, never what it says.
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/hra.h"

namespace kravalon::popis {

// A menu item. Its name is the widget's object name and the page's id; a separator has no
// caption and no key.
struct PolozkaMenu {
    std::string_view jmeno;
    std::string_view text;
    std::string_view klavesa;  // "F5"
    Polozka polozka{};
    bool oddelovac() const { return text.empty(); }
    // The number of the function key ("F10" -> 10), 0 for none.
    int fKlavesa() const;
};

struct Nabidka {
    std::string_view jmeno;
    std::string_view titulek;  // '&' marks the letter that opens it with Alt
    std::span<const PolozkaMenu> polozky;
    // The caption without the mark, and the marked letter (upper case as written).
    std::string text() const;
    char alt() const;
};

inline constexpr std::string_view jmenoMenu = "MainMenu1";
inline constexpr std::string_view nazevMenu = "Menu";  // what a screen reader calls the menu bar
extern const std::array<Nabidka, 2> nabidky;
// The item of the menu that `polozka` names.
const PolozkaMenu& polozka(Polozka p);

// A control of a window with the texts it shows or is known by; empty where it has none.
struct Prvek {
    std::string_view okno;      // "hlavni_form", "about_form", ...
    std::string_view jmeno;     // the object name, the page's id (or class in a side window)
    std::string text;           // its caption, or the text it starts with
    std::string_view napoveda;  // the hint shown under the pointer
    std::string_view nazev;     // what a screen reader calls it
    std::string_view popis;     // what a screen reader says of it besides its name
};

// Every such control, the main window's first.
std::span<const Prvek> prvky();
// The control `jmeno` of window `okno`; throws std::out_of_range for one the table lacks, so
// that a front end asking for a name the table does not know fails at once.
const Prvek& prvek(std::string_view okno, std::string_view jmeno);
inline const Prvek& hlavni(std::string_view jmeno) { return prvek("hlavni_form", jmeno); }

inline constexpr std::string_view nadpisHlavniho = "Kravalon 3";  // the main window's caption

// The main window's fixed controls by name, for a front end that draws them its own way.
inline constexpr std::array<std::string_view, 3> stavovyRadek = {"Panels0", "Panels1", "Panels2"};
inline constexpr std::array<std::string_view, 4> skola = {"Label3", "Label4", "Label5", "Label6"};
inline constexpr std::string_view nadpisVidis = "Label1", nadpisInventar = "Label2", vyzva = "StaticText9",
                                  firma = "Panel2";

// A side window: its name, caption and the caption of the button that closes it (none for
// the help and the final window).
struct OknoPopis {
    std::string_view jmeno;
    std::string_view nadpis;
    std::string_view tlacitko;
};
extern const std::array<OknoPopis, 5> okna;
const OknoPopis& okno(Vedlejsi v);
const OknoPopis& posledniOkno();

// The two boxes the core asks for.
inline constexpr std::string_view nadpisOtazky = "Confirm", ano = "Yes", ne = "No";
inline constexpr std::string_view nadpisChyby = "Kravalon", ok = "OK";

}  // namespace kravalon::popis
