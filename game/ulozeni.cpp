// Saving and loading the one save slot. The files hold bytes; here they become the Game
// state. A load takes effect only once both files have been read whole, so a bad slot
// leaves the running game exactly as it was.
#include <array>

#include "game/hra.h"
#include "game/text.h"
#include "saves/soubory.h"

namespace kravalon {
namespace {

// The item states in the order of the records of "save_o.sav"; the screwdriver comes before
// the soldering iron here, unlike in the Game state. `bomba` and `cistic` are not saved.
constexpr std::array<Predmet, saves::pocetZaznamu> poradiZaznamu = {
    bramborak, limonada, klic,      pacidlo, placatice,   sonda,    pribor, zrcadlo,    listek,
    kniha,     dratek,   sroubovak, pajka,   programator, kyselina, koste,  kalkulacka, multimetr,
};

}  // namespace

void Hra::Uloitstvajchru1Click() {
    saves::Pozice pozice;
    for (std::size_t i = 0; i < poradiZaznamu.size(); ++i) pozice.zaznamy[i] = stav[poradiZaznamu[i]];
    pozice.mistnost = doWin1250(stav.mistnost);
    try {
        saves::uloz(mista_.ulozeni, pozice);
    } catch (const saves::Chyba& e) {
        throw Chyba(e.what());
    }
    okno.Memo4.add(">> Hra uložena.");
}

void Hra::Nastuloenouhru1Click() {
    saves::Pozice pozice;
    try {
        pozice = saves::nacti(mista_.ulozeni);
    } catch (const saves::Chyba& e) {
        throw Chyba(e.what());
    }
    for (std::size_t i = 0; i < poradiZaznamu.size(); ++i) stav[poradiZaznamu[i]] = pozice.zaznamy[i];
    stav.mistnost = zWin1250(pozice.mistnost);
    okno.Memo4.add(">> Hra nahrána.");
    // A room whose description cannot be loaded stops the command here, as any room entry
    // does: the loaded game stands, and the inventory pane keeps its old lines.
    spusteni();
    inventar();
}

}  // namespace kravalon
