#include "game/pravidla.h"

#include "game/hra.h"
#include "game/text.h"

namespace kravalon {
namespace {

bool slovoSedi(const Pravidlo& p, const std::string& radek, std::size_t znak) {
    if (p.slovo.empty()) return true;
    if (p.celyRadek) return radek == p.slovo;
    // The first occurrence is at character 1 exactly when the line begins with the word.
    return znak == 1 ? zacina(radek, p.slovo) : naPozici(radek, p.slovo, znak);
}

}  // namespace

bool proved(Hra& hra, std::span<const Pravidlo> pravidla, std::size_t znak) {
    for (const Pravidlo& p : pravidla) {
        // The cheap tests first: none of them has an effect, so their order is not seen.
        if (!p.mistnost.empty() && p.mistnost != hra.stav.mistnost) continue;
        if (p.kdyz && hra.stav[p.predmet] != *p.kdyz) continue;
        if (!slovoSedi(p, hra.okno.Edit1.text, znak)) continue;
        for (const auto& z : p.zmeny)
            if (z) hra.stav[z->predmet] = z->hodnota;
        if (p.rozhovor) pridejRozhovor(hra.okno.Memo4, *p.rozhovor);
        else if (!p.odpoved.empty()) hra.okno.Memo4.add(std::string(p.odpoved));
        if (p.znovu) hra.mistnost(p.mistnost);
        if (p.akce) (hra.*p.akce)();
        return true;
    }
    return false;
}

}  // namespace kravalon
