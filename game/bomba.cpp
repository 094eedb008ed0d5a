// The bomb: built from ten carried components in the locker room, placed where Zorky sits.
// Placing it ends the game.
#include <algorithm>

#include "game/hra.h"

namespace kravalon {
namespace {

constexpr Predmet komponenty[] = {
    kyselina, sonda, pajka, programator, koste, kalkulacka, limonada, pribor, zrcadlo, multimetr,
};

}  // namespace

void Hra::sesbomb() {
    if (stav.mistnost != "satna") {
        okno.Memo4.add("Tady na to není vhodné místo.");
        return;
    }
    if (stav[bomba] == uSebe) okno.Memo4.add(">> Co chceš sestrojovat ?  Vždyť už bombu máš !");
    if (stav[bomba] != naMiste) return;
    if (!std::all_of(std::begin(komponenty), std::end(komponenty),
                     [&](Predmet p) { return stav[p] == uSebe; })) {
        okno.Memo4.add(">> Nemáš všechny potřebné komponenty.");
        return;
    }
    okno.Memo4.add(">> Pro jistotu, aby tě nikdo neviděl jsi se schoval ve své skříňce. Pracoval "
                   "jsi i přes stísněný prostor velmi usilovně a za pár minut byla bomba hotova.");
    stav[bomba] = uSebe;
    // The broom stays in hand: it pushes the bomb under Zorky when it is placed.
    for (Predmet p : komponenty)
        if (p != koste) stav[p] = pryc;
}

void Hra::nabomb() {
    if (stav.mistnost != "elm") {
        okno.Memo4.add("Tady ne, bombu musíš nainstalovat v místnosti, kde je Zorky !!");
        return;
    }
    if (stav[bomba] == naMiste) {
        okno.Memo4.add("To bys musel tu bombu mít.");
        return;
    }
    // Any other state ends the game, also a bomb never built in a run that only loaded a game.
    stav[bomba] = pryc;
    okno.Memo4.add("** Bomba nainstalována **");
    okno.Edit1.readOnly = true;
    host_.posledni();
    stav[koste] = pryc;
    okno.Memo1.set({"Odešli e-mail s heslem a jestliže budeš mít štěstí vyhraješ tričko. Tričko "
                    "vyhrávají 2 nejrychlejší."});
    okno.Memo5.clear();
    okno.Novhra1 = false;
}

}  // namespace kravalon
