// The bomb: built from ten carried components in the locker room, placed where Zorky sits.
// Placing it ends the game.
#include <algorithm>

#include "game/hra.h"
#include "game/pravidla.h"

namespace kravalon {
namespace {

constexpr Predmet komponenty[] = {
    kyselina, sonda, pajka, programator, koste, kalkulacka, limonada, pribor, zrcadlo, multimetr,
};

constexpr std::string_view jinde = "Tady na to není vhodné místo.";
constexpr std::string_view uzJe = ">> Co chceš sestrojovat ?  Vždyť už bombu máš !";
constexpr std::string_view neuplna = ">> Nemáš všechny potřebné komponenty.";
constexpr std::string_view hotova =
    ">> Pro jistotu, aby tě nikdo neviděl jsi se schoval ve své skříňce. Pracoval jsi i přes "
    "stísněný prostor velmi usilovně a za pár minut byla bomba hotova.";
constexpr std::string_view bezZorkyho = "Tady ne, bombu musíš nainstalovat v místnosti, kde je Zorky !!";
constexpr std::string_view bezBomby = "To bys musel tu bombu mít.";
constexpr std::string_view nainstalovana = "** Bomba nainstalována **";

constexpr std::string_view radkyOdpovedi[] = {jinde, uzJe, neuplna, hotova, bezZorkyho, bezBomby, nainstalovana};

}  // namespace

const std::span<const std::string_view> odpovediBomby = radkyOdpovedi;

void Hra::sesbomb() {
    if (stav.mistnost != "satna") {
        okno.Memo4.add(std::string(jinde));
        return;
    }
    if (stav[bomba] == uSebe) okno.Memo4.add(std::string(uzJe));
    if (stav[bomba] != naMiste) return;
    if (!std::all_of(std::begin(komponenty), std::end(komponenty),
                     [&](Predmet p) { return stav[p] == uSebe; })) {
        okno.Memo4.add(std::string(neuplna));
        return;
    }
    okno.Memo4.add(std::string(hotova));
    stav[bomba] = uSebe;
    // The broom stays in hand: it pushes the bomb under Zorky when it is placed.
    for (Predmet p : komponenty)
        if (p != koste) stav[p] = pryc;
}

void Hra::nabomb() {
    if (stav.mistnost != "elm") {
        okno.Memo4.add(std::string(bezZorkyho));
        return;
    }
    if (stav[bomba] == naMiste) {
        okno.Memo4.add(std::string(bezBomby));
        return;
    }
    // Any other state ends the game, also a bomb never built in a run that only loaded a game.
    stav[bomba] = pryc;
    okno.Memo4.add(std::string(nainstalovana));
    okno.Edit1.readOnly = true;
    posledni_ = true;
    host_->posledni();
    stav[koste] = pryc;
    okno.Memo1.set({"Odešli e-mail s heslem a jestliže budeš mít štěstí vyhraješ tričko. Tričko "
                    "vyhrávají 2 nejrychlejší."});
    okno.Memo5.clear();
    okno.Novhra1 = false;
}

}  // namespace kravalon
