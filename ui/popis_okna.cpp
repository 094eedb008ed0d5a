/*
 * Holds the windows' wording in constant tables, with the lookups that front ends read them by. A
 * front end walks nabidky to build its menus, asks prvek() for a control's texts by window and
 * name, and gets a side window's caption and button from okno() or posledniOkno(). The lookups
 * return references into the tables, which nothing changes, so callers may keep them while the
 * program runs. The control table is a std::vector filled at program start, so the initializers of
 * another file's globals must not read it.
 */
#include "ui/popis_okna.h"

#include <stdexcept>
#include <vector>

#include "game/texty.h"

namespace kravalon::popis {
namespace {

using std::string;

// Rows stand in the order the menu shows them. The empty text is what makes a row a separator; it
// still has a name, which the Qt window gives it as object name. Its {} action is just the enum's
// zero value and names no item.
constexpr PolozkaMenu akce[] = {
    {"Novhra1", "Nová hra", "F5", Polozka::Novhra1},
    {"Nastuloenouhru1", "Načíst uloženou hru", "F3", Polozka::Nastuloenouhru1},
    {"Uloitstvajchru1", "Uložit stávající hru", "F2", Polozka::Uloitstvajchru1},
    {"N1", "", "", {}},
    {"Konec1", "Konec", "F10", Polozka::Konec1},
};
// Static storage matters for this array and for akce: nabidky keeps only spans over them, not
// copies.
constexpr PolozkaMenu dalsi[] = {
    {"napov", "Nápověda", "F1", Polozka::napov},
    {"About1", "About", "F8", Polozka::About1},
    {"N2", "", "", {}},
    {"Pbh1", "Příběh", "F4", Polozka::Pbh1},
    {"Pkazy1", "Příkazy", "F6", Polozka::Pkazy1},
};

// clang-format off
const std::vector<Prvek> tabulka = {
//   window          name           caption                                   hint                       screen-reader name     description
    {"hlavni_form", "Bevel3",      "",                                        "",                        "",                    ""},
    {"hlavni_form", "Bevel5",      "",                                        "",                        "",                    ""},
    {"hlavni_form", "Bevel1",      "",                                        "Co se nachází v okolí",   "",                    ""},
    {"hlavni_form", "Bevel2",      "",                                        "Co máš u sebe",           "",                    ""},
    {"hlavni_form", "Label1",      "VIDÍŠ",                                   "",                        "",                    ""},
    {"hlavni_form", "Label2",      "INVENTÁŘ",                                "",                        "",                    ""},
    {"hlavni_form", "Image1",      "",                                        "",                        "Znak školy",          ""},
    {"hlavni_form", "Label3",      "Střední průmyslová škola",                "",                        "",                    ""},
    {"hlavni_form", "Label4",      "elektrotechnická a strojní",              "",                        "",                    ""},
    {"hlavni_form", "Label5",      "Kravalov, Školní 13",                     "",                        "",                    ""},
    {"hlavni_form", "Label6",      "www.kravak.cz",                           "",                        "",                    ""},
    {"hlavni_form", "Memo1",       "",                                        "",                        "Popis místnosti",     ""},
    {"hlavni_form", "Memo2",       "",                                        "Co se nachází v okolí",   "Co se nachází v okolí", ""},
    {"hlavni_form", "Memo3",       "",                                        "Co máš u sebe",           "Co máš u sebe",       ""},
    {"hlavni_form", "Memo4",       "",                                        "Vykonané příkazy",        "Vykonané příkazy",    ""},
    {"hlavni_form", "Memo5",       "",                                        "Kam můžeš jít",           "Kam můžeš jít",       ""},
    {"hlavni_form", "Memo6",       "",                                        "Navštivte na internetu",  "Navštivte na internetu", ""},
    {"hlavni_form", "StatusBar1",  "",                                        "",                        "Stavový řádek",       ""},
    {"hlavni_form", "Panels0",     string("© 2002 - 2003  ") + string(texty::autor), "",                 "",                    ""},
    {"hlavni_form", "Panels1",     "Další hry a programy najdete na www.kvelt-software.cz", "",          "",                    ""},
    {"hlavni_form", "Panels2",     string(texty::verze),                      "",                        "",                    ""},
    {"hlavni_form", "StaticText9", "Příkaz >>",                               "",                        "",                    ""},
    {"hlavni_form", "Edit1",       "",                                        "Přílazový řádek",         "Příkazový řádek",     ""},
    {"hlavni_form", "Panel2",      string(texty::firma),                      "",                        "",                    ""},

    {"about_form",  "Image1",      "",                                        "",                        "Kvelt Software Production", ""},
    {"about_form",  "Image2",      "",                                        "",                        "presents",            ""},
    {"about_form",  "Image3",      "",                                        "",                        "Kravalon 3",          ""},
    {"about_form",  "Label5",      string(texty::autor),                      texty::email,              "",                    ""},
    {"about_form",  "Label6",      string(texty::web),                        "Stránky Kvelt Software Production", "",          ""},
    {"about_form",  "Label7",      string(texty::portal),                     "Portál českých a slovenských textovek", "",      ""},
    {"about_form",  "Memo2",       "",                                        "",                        "Poznámka",            ""},
    {"about_form",  "Memo1",       "",                                        "",                        "Adresa autora",       ""},
    {"pribeh_form", "Memo1",       "",                                        "",                        "Příběh",              ""},
    {"napoveda_form", "RichEdit1", "",                                        "",                        "Text nápovědy",       ""},
    {"posledni_form", "Memo1",     "",                                        "",                        "Jak to skončilo",     ""},
    {"posledni_form", "Label1",    "Heslo:",                                  "",                        "",                    ""},
    {"posledni_form", "Memo2",     "",                                        "",                        "Soutěž",              ""},
    {"posledni_form", "Image1",    "",                                        "",                        "Kvelt Software Production", ""},
};
// clang-format on

}  // namespace

// The & must stand before a letter that is a single byte, because alt() returns one char; A and D
// both are.
const std::array<Nabidka, 2> nabidky = {{{"Akce1", "&Akce", akce}, {"Dal1", "&Další", dalsi}}};

// okno() and posledniOkno() pick rows by position, so moving or inserting a row here means
// changing their indexes as well.
const std::array<OknoPopis, 5> okna = {{
    {"napoveda_form", texty::nadpisNapoveda, ""},
    {"pribeh_form", texty::nadpisPribeh, "Už je mi to jasný"},
    {"prikazy_form", texty::nadpisPrikazy, "Budu si to pamatovat"},
    {"about_form", texty::nadpisAbout, "Tak fajn"},
    {"posledni_form", texty::nadpisPosledni, ""},
}};

int PolozkaMenu::fKlavesa() const {
    // A separator's empty key stops here, and so does a lone "F", so the loop below has at least
    // one character to read.
    if (klavesa.size() < 2 || klavesa[0] != 'F') return 0;
    int n = 0;
    // Builds the number from the left: for "F10" n goes 0, 1, 10. What follows the F must be
    // digits, since nothing here checks it.
    for (const char c : klavesa.substr(1)) n = n * 10 + (c - '0');
    return n;
}

std::string Nabidka::text() const {
    std::string t;
    // Drops every &, so "&Další" gives "Další". The Qt window passes titulek with its mark to
    // addMenu instead, where Qt reads the mark itself.
    for (const char c : titulek)
        if (c != '&') t += c;
    return t;
}

char Nabidka::alt() const {
    const auto i = titulek.find('&');
    // For "&Akce" the mark is at 0 and the result is titulek[1], 'A'. A mark at the very end has
    // no letter after it and gives '\0'.
    return i + 1 < titulek.size() ? titulek[i + 1] : '\0';
}

// Separators are passed over because their zero action may equal a real item's, and the caller
// would then get a row without caption or key. An action found in neither menu ends in the throw.
const PolozkaMenu& polozka(Polozka p) {
    for (const Nabidka& n : nabidky)
        for (const PolozkaMenu& m : n.polozky)
            if (!m.oddelovac() && m.polozka == p) return m;
    throw std::out_of_range("no menu item for this action");
}

std::span<const Prvek> prvky() { return tabulka; }

// Both keys are needed because names repeat between windows: Label1 is "VIDÍŠ" in hlavni_form and
// "Heslo:" in posledni_form. The first matching row wins, so a second row with the same pair would
// never be found.
const Prvek& prvek(std::string_view okno, std::string_view jmeno) {
    for (const Prvek& p : tabulka)
        if (p.okno == okno && p.jmeno == jmeno) return p;
    throw std::out_of_range("no control " + std::string(jmeno) + " in " + std::string(okno));
}

const OknoPopis& okno(Vedlejsi v) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when Vedlejsi gains one.
    switch (v) {
        case Vedlejsi::napoveda: return okna[0];
        case Vedlejsi::pribeh: return okna[1];
        case Vedlejsi::prikazy: return okna[2];
        case Vedlejsi::about: return okna[3];
    }
    return okna[3];
}

// The final window has no case in okno(), so its row is reached only through this function.
const OknoPopis& posledniOkno() { return okna[4]; }

}  // namespace kravalon::popis
