// Giving: four exchanges, each bound to one room, each done once. The recipient is implied
// by the room; only the gift is named.
#include "game/hra.h"
#include "game/pravidla.h"

namespace kravalon {
namespace {
namespace repliky {

constexpr Replika dideraDostavaKnihu[] = {
    {"Ty", "Dobrý den, mám tu pro Vás knihu."},
    {"Didera", "Jéé, to je výborný, to se musím hned pustit do studie. Co jsem Ti dlužen za tu službu."},
    {"T", "Ale, nic, jen když projdu maturitou."},
    {"B", "Tak to Ti slíbit nemůžu, ale vem si alespoň tuhle kalkulačku, stejně je taková divná."},
    {"T", "Hmm, tak děkuju."},
    {"B", "Jo, nemáš zač."},
};
constexpr Replika monterDostavaSroubovak[] = {
    {"Ty", "Zdravíčko, nepotřebujete šroubovál ?"},
    {"Montér", "No Tebe my seslalo samo nebe. No jistě že potřebuju."},
    {"T", "Tak já Vám ho dám, ale chci něco na oplátku."},
    {"M", "A co ?"},
    {"T", "Támhle ten multimetr."},
    {"M", "Ten si klidně vem, má rozbitej displej."},
    {"T", "Tak děkuju, nashle."},
    {"M", "Jo, já taky, čau."},
};

}  // namespace repliky

constexpr Rozhovor dideraDostavaKnihu{"Dideram", repliky::dideraDostavaKnihu};
constexpr Rozhovor monterDostavaSroubovak{"montérem", repliky::monterDostavaSroubovak};

// The gift must be carried and is given away; what comes back is carried at once, whatever
// state it had. Only the PE teacher answers a further give, whatever word it names.
constexpr Pravidlo radkyDarovani[] = {
    {.mistnost = "k1", .slovo = "placatici", .predmet = placatice, .kdyz = uSebe,
     .odpoved = ">> Jen jsi mu k nosu přiblížil placatici, vzepjal se, vyrval ti ji z ruky a celou "
               "nalil do sebe. Pakse na Tebe podíval, vrazil Ti do ruky páčidlo a opět upadl do komatu.",
     .zmeny = {Zmena{placatice, pryc}, Zmena{pacidlo, uSebe}}},
    {.mistnost = "k1", .predmet = placatice, .kdyz = pryc, .odpoved = "Co jsi dal už nedáš"},
    {.mistnost = "sborovna", .slovo = "cistic", .predmet = cistic, .kdyz = uSebe,
     .odpoved = ">> Zamával jsi čističem před zraky uklízečky. Ta ti jej vyrvala z rukou a strčila "
               "ti do nich koště. Pak s klidem pokračovala v práci.",
     .zmeny = {Zmena{koste, uSebe}, Zmena{cistic, pryc}}},
    {.mistnost = "k2", .slovo = "knihu", .predmet = kniha, .kdyz = uSebe,
     .rozhovor = &dideraDostavaKnihu, .zmeny = {Zmena{kniha, pryc}, Zmena{kalkulacka, uSebe}}},
    {.mistnost = "ch10", .slovo = "sroubovak", .predmet = sroubovak, .kdyz = uSebe,
     .rozhovor = &monterDostavaSroubovak, .zmeny = {Zmena{sroubovak, pryc}, Zmena{multimetr, uSebe}}},
};

}  // namespace

const std::span<const Pravidlo> darovani = radkyDarovani;

// Character 7: right after "daruj" and any one separating character.
void Hra::daruj() { proved(*this, darovani, 7); }

}  // namespace kravalon
