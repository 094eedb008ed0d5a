// Opening and using: the display case, the locker and the locked door. A lock's state is
// read off item states; opening one enters the room again, so that its description and
// exits show the change. "otevri" names the thing to open, "pouzij" the tool.
#include "game/hra.h"
#include "game/pravidla.h"

namespace kravalon {
namespace {

constexpr std::string_view vytryna =
    ">> Vypáčil jsi vytrýnu a vzal jsi klíč. Byl jsi však tak neopatrný, že jsi zlomil páčidlo.";
constexpr std::string_view skrinka =
    ">> Svými šikovnými prsty jsi pomocí drátku otevřel chatrný zámek. Uvnitř jsi našel sondu k "
    "osciloskopu. Drátek ti bohužel vypadl z ruky a někam zapadl.";
constexpr std::string_view odemceno =
    ">> Klíč pasoval naprosto přesně. Odemknul jsi dveře, ale když jsi chtěl klíč vyndat ze zámku, "
    "zlomil se.";

constexpr std::array<std::optional<Zmena>, 2> vypacena = {Zmena{pacidlo, pryc}, Zmena{klic, uSebe}};
constexpr std::array<std::optional<Zmena>, 2> otevrena = {Zmena{dratek, pryc}, Zmena{sonda, uSebe}};
constexpr std::array<std::optional<Zmena>, 2> zlomenyKlic = {Zmena{klic, pryc}};

constexpr Pravidlo radkyOtevirani[] = {
    {.mistnost = "vrat", .slovo = "vytrynu", .predmet = pacidlo, .kdyz = uSebe, .odpoved = vytryna,
     .zmeny = vypacena, .znovu = true},
    {.mistnost = "sat2", .slovo = "skrinku", .predmet = dratek, .kdyz = uSebe, .odpoved = skrinka,
     .zmeny = otevrena, .znovu = true},
    {.mistnost = "ch21", .slovo = "dvere", .predmet = klic, .kdyz = naMiste,
     .odpoved = ">> Na to, abys je otevřel, by to chtělo klíč."},
    {.mistnost = "ch21", .slovo = "dvere", .predmet = klic, .kdyz = uSebe, .odpoved = odemceno,
     .zmeny = zlomenyKlic, .znovu = true},
    {.mistnost = "ch21", .slovo = "dvere", .odpoved = ">> Vždyť už jsou otevřený."},
};

// At the door and in "elm" the rest of the line is not read: any "pouzij" line will do.
constexpr Pravidlo radkyPouzivani[] = {
    {.mistnost = "vrat", .slovo = "pacidlo", .predmet = pacidlo, .kdyz = uSebe, .odpoved = vytryna,
     .zmeny = vypacena, .znovu = true},
    {.mistnost = "sat2", .slovo = "dratek", .predmet = dratek, .kdyz = uSebe, .odpoved = skrinka,
     .zmeny = otevrena, .znovu = true},
    {.mistnost = "ch21", .predmet = klic, .kdyz = uSebe, .odpoved = odemceno, .zmeny = zlomenyKlic,
     .znovu = true},
    {.mistnost = "elm", .predmet = bomba, .kdyz = uSebe, .odpoved = ">> K tomu slouží jiný příkaz !"},
};

}  // namespace

const std::span<const Pravidlo> otevirani = radkyOtevirani;
const std::span<const Pravidlo> pouzivani = radkyPouzivani;

// Character 8: "otevri" and "pouzij" have six letters, then any one separating character.
void Hra::otevri() { proved(*this, otevirani, 8); }
void Hra::pouzij() { proved(*this, pouzivani, 8); }

}  // namespace kravalon
