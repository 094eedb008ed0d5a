// Taking: an object lying in the current room becomes carried.
#include "game/hra.h"
#include "game/text.h"

namespace kravalon {
namespace {

struct Brani {
    std::string_view mistnost;
    std::string_view slovo;
    Predmet predmet;
    std::string_view zprava;
};
constexpr Brani brani[] = {
    {"salmo", "bramborak", bramborak, ">> Vzal jsi bramborák"},
    {"salmo", "limonadu", limonada, ">> Vzal jsi limonádu"},
    {"pr1", "dratek", dratek,
     ">> Ve chvilce, kdy se Pika otočil jsi mu ze stolu sebral volně položený kousek drátku"},
    {"pr1", "sroubovak", sroubovak,
     ">> Nenápadně jsi přistoupil k jednomu ze studentů, který rozebíral jeden z počítačů a "
     "šroubovák sis strčil do kapsy"},
    {"pr1", "pajku", pajka,
     ">> Nenápadně sis do kapsy zasunul volně se povalující pájku u jedno z pracovních stolů"},
    {"wc1", "cistic", cistic, ">> Vzal jsi čistič na WC"},
    {"vrat", "placatici", placatice, ">> Vzal placatici se slivovicí"},
    {"um", "zrcadlo", zrcadlo,
     ">> Opatrně jsi sundal zrcadlo ze zdi, to by se Ti mohlo hodit k výrobě bomby"},
    {"jidelna", "pribor", pribor, ">> Nenápadně sis strčil příbor do kapsy"},
};

}  // namespace

// Character 7: right after "seber" or "vezmi" and any one separating character; whatever
// follows the word is not read.
void Hra::seber() {
    for (const Brani& b : brani) {
        if (b.mistnost != stav.mistnost || stav[b.predmet] != naMiste) continue;
        if (!naPozici(okno.Edit1.text, b.slovo, 7)) continue;
        stav[b.predmet] = uSebe;
        okno.Memo4.add(std::string(b.zprava));
        return;
    }
}

}  // namespace kravalon
