// Taking: an object lying in the current room becomes carried.
#include "game/hra.h"
#include "game/pravidla.h"
#include "game/predmety.h"

namespace kravalon {
namespace {

// An item is taken in the room where it lies in sight.
constexpr Pravidlo lezi(std::string_view slovo, Predmet predmet, std::string_view odpoved) {
    return {.mistnost = predmety[predmet].mistnost, .slovo = slovo, .predmet = predmet, .kdyz = naMiste,
            .odpoved = odpoved, .zmeny = {Zmena{predmet, uSebe}}};
}

// clang-format off
constexpr Pravidlo radkyBrani[] = {
    lezi("bramborak", bramborak, ">> Vzal jsi bramborák"),
    lezi("limonadu",  limonada,  ">> Vzal jsi limonádu"),
    lezi("dratek",    dratek,    ">> Ve chvilce, kdy se Pika otočil jsi mu ze stolu sebral volně položený kousek drátku"),
    lezi("sroubovak", sroubovak, ">> Nenápadně jsi přistoupil k jednomu ze studentů, který rozebíral jeden z počítačů a šroubovák sis strčil do kapsy"),
    lezi("pajku",     pajka,     ">> Nenápadně sis do kapsy zasunul volně se povalující pájku u jedno z pracovních stolů"),
    lezi("cistic",    cistic,    ">> Vzal jsi čistič na WC"),
    lezi("placatici", placatice, ">> Vzal placatici se slivovicí"),
    lezi("zrcadlo",   zrcadlo,   ">> Opatrně jsi sundal zrcadlo ze zdi, to by se Ti mohlo hodit k výrobě bomby"),
    lezi("pribor",    pribor,    ">> Nenápadně sis strčil příbor do kapsy"),
};
// clang-format on

}  // namespace

const std::span<const Pravidlo> brani = radkyBrani;

// Character 7: right after "seber" or "vezmi" and any one separating character; whatever
// follows the word is not read.
void Hra::seber() { proved(*this, brani, 7); }

}  // namespace kravalon
