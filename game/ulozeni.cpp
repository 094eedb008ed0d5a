// Saving and loading the one save slot. The files hold bytes; here they become the Game
// state. A load takes effect only once both files have been read whole, so a bad slot
// leaves the running game exactly as it was.
#include <array>
#include <optional>
#include <string_view>

#include "game/hra.h"
#include "game/predmety.h"
#include "game/text.h"
#include "saves/soubory.h"

namespace kravalon {
namespace {

// The slot's bytes as the journal keeps what a load read: the records, then the room code.
std::string bajty(const saves::Pozice& p) {
    std::string b;
    for (const std::int32_t z : p.zaznamy) {
        const auto u = static_cast<std::uint32_t>(z);
        for (int i = 0; i < 4; ++i) b += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    return b + p.mistnost;
}

std::optional<saves::Pozice> poziceZBajtu(std::string_view b) {
    if (b.size() < saves::delkaPredmetu) return std::nullopt;
    saves::Pozice p;
    for (std::size_t r = 0; r < saves::pocetZaznamu; ++r) {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= std::uint32_t{static_cast<unsigned char>(b[r * 4 + i])} << (8 * i);
        p.zaznamy[r] = static_cast<std::int32_t>(u);
    }
    p.mistnost = std::string(b.substr(saves::delkaPredmetu));
    return p;
}

}  // namespace

// A replayed save or load writes and reads nothing: it takes the outcome the journal recorded,
// so a replay never touches the slot and gives the game it recorded whatever the slot holds now.
void Hra::Uloitstvajchru1Click() {
    saves::Pozice pozice;
    for (std::size_t i = 0; i < poradiZaznamu.size(); ++i) pozice.zaznamy[i] = stav[poradiZaznamu[i]];
    pozice.mistnost = doWin1250(stav.mistnost);
    if (prehravane_) {
        const Odpoved* o = odpovedDeniku({Odpoved::Druh::ulozeno, Odpoved::Druh::chyba});
        if (!o) return;
        odpovedi_.push_back(*o);
        if (o->druh == Odpoved::Druh::chyba) throw Chyba(o->data);
    } else {
        try {
            saves::uloz(mista_.ulozeni, pozice);
        } catch (const saves::Chyba& e) {
            odpovedi_.push_back({Odpoved::Druh::chyba, e.what()});
            throw Chyba(e.what());
        }
        odpovedi_.push_back({Odpoved::Druh::ulozeno, {}});
    }
    okno.Memo4.add(">> Hra uložena.");
}

void Hra::Nastuloenouhru1Click() {
    saves::Pozice pozice;
    if (prehravane_) {
        const Odpoved* o = odpovedDeniku({Odpoved::Druh::nahrano, Odpoved::Druh::chyba});
        if (!o) return;
        odpovedi_.push_back(*o);
        if (o->druh == Odpoved::Druh::chyba) throw Chyba(o->data);
        auto p = poziceZBajtu(o->data);
        if (!p) {
            nesedi_ = true;
            return;
        }
        pozice = std::move(*p);
    } else {
        try {
            pozice = saves::nacti(mista_.ulozeni);
        } catch (const saves::Chyba& e) {
            odpovedi_.push_back({Odpoved::Druh::chyba, e.what()});
            throw Chyba(e.what());
        }
        odpovedi_.push_back({Odpoved::Druh::nahrano, bajty(pozice)});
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
