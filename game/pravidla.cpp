#include "game/pravidla.h"

#include "game/hra.h"
#include "game/text.h"

namespace kravalon {

bool proved(Hra& hra, std::span<const Pravidlo> pravidla, std::size_t znak) {
    for (const Pravidlo& p : pravidla) {
        if (p.mistnost != hra.stav.mistnost) continue;
        if (!p.slovo.empty() && !naPozici(hra.okno.Edit1.text, p.slovo, znak)) continue;
        if (p.kdyz && hra.stav[p.podle] != *p.kdyz) continue;
        for (const auto& z : p.zmeny)
            if (z) hra.stav[z->predmet] = z->hodnota;
        if (p.rozhovor) pridejRozhovor(hra.okno.Memo4, *p.rozhovor);
        else if (!p.zprava.empty()) hra.okno.Memo4.add(std::string(p.zprava));
        if (p.znovu) hra.mistnost(p.mistnost);
        return true;
    }
    return false;
}

}  // namespace kravalon
