// Talking: the conversation depends only on the room and one item state; the line typed
// after the verb plays no part. Four of the talks hand over an object.
#include "game/hra.h"
#include "game/pravidla.h"

namespace kravalon {
namespace {
namespace repliky {

// Speaker labels follow one pattern in these arrays: each side's first utterance has the full
// label, later ones the initial. pridejRozhovor prints kdo as it stands, so the shortening must be
// written here. This talk changes no state and repeats while listek is naMiste.
constexpr Replika knihovniceBezListku[] = {
    {"Knihovnice", "Co chceš ?"},
    {"Ty", "Knihu."},
    {"K", "A máš lístek."},
    {"T", "Jakej ?"},
    {"K", "No ten na vyzvednutí knihy."},
    {"T", "Nemám, kde ho vezmu ?"},
    {"K", "No ten ti dá ten, kdo chce vyzvednout knihu."},
    {"T", "Aha, tak děkuju."},
};
// Plays while listek is uSebe. Its rule sets kniha to 2 and listek to 3, so the next "mluv" in
// "ch8" passes both listek rows and gets the one-line answer. That 3 also selects loratPoKnize in
// "ate".
constexpr Replika knihovniceSListkem[] = {
    {"Knihovnice", "Co chceš ?"},
    {"Ty", "Knihu."},
    {"K", "A máš lístek."},
    {"T", "Jo tady."},
    {"K", "Aha, to je kniha pro Tebe ?"},
    {"T", "Ne je pro Ing. Bedrného."},
    {"K", "Tak tady ji máš."},
    {"T", "Děkuju."},
};
constexpr Replika rybalPujcuje[] = {
    {"Ty", "Dobrý den."},
    {"Rybál", "Nazdar, co potřebuješ ?"},
    {"T", "Nemáte programátor navíc ?"},
    {"R", "K čemu ?"},
    {"T", "Potřebuju doma něco zkusit."},
    {"R", "No tak tady ho máš a vrať ho vcelku."},
    {"T", "Děkuju, nashledanou."},
    {"R", "Čau."},
};
// Its row names no item value, so it catches whatever the lending row above it leaves. Placed
// before that row, it would win each time and programator would never be handed over here.
constexpr Replika rybalUzPujcil[] = {
    {"Ty", "Dobrý den."},
    {"Rybál", "Co zase potřebuješ ?"},
    {"T", "Nic, jen chci říct, že ten programátor jede jak hodinky."},
    {"R", "To jsem rád a už mě neruš."},
};
// Starts the errand by moving listek from 1 to 2. The path is "ate" (1 to 2), "ch8" (2 to 3), then
// "ate" again.
constexpr Replika loratDavaListek[] = {
    {"Ty", "Dobrý den."},
    {"Lorát", "To jsem rád, že Tě vidím."},
    {"T", "Proč, co jsem provedl ?"},
    {"L", "Nic, ale potřebuji, abys v knihovně vyzvedl knihu pro pana Dideraho"},
    {"T", "A dají mi ji ?"},
    {"L", "Jo, tady na ni máš lístek a už se nezdržuj."},
};
constexpr Replika loratCekaNaKnihu[] = {
    {"Lorát", "Už jsi vyzvedl tu knihu ?."},
    {"Ty", "Pracuji na tom."},
    {"L", "Tak se tady nezdržuj a běž pro ni."},
    {"T", "No vždyť už jdu."},
};
// Chosen because listek is pryc, not by looking at kniha, so it plays whatever has become of the
// book since.
constexpr Replika loratPoKnize[] = {
    {"Lorát", "Už jsi vyzvedl tu knihu ?"},
    {"Ty", "No jasně."},
    {"L", "To jsem rád. A co se tady vlastně poflakuješ ?"},
    {"T", "Mám volnou hodinu."},
    {"L", "Aha, a co projek ?  Nepotřebuješ poradit ?"},
    {"T", "Ne všechno v pohodě."},
    {"L", "To jsem rád, tak se zatím měj."},
    {"T", "Nashledanou."},
};
constexpr Replika folaChceJidlo[] = {
    {"Fóla", "Nazdar, co potřebuješ ?"},
    {"Ty", "Trochu kyseliny."},
    {"F", "A co za to ?"},
    {"T", "Nevím ?"},
    {"F", "Hmm, když mi doneseš něco k jídlu, tak se dohodneme. Mám hrozný hlad."},
    {"T", "Tak fajn, něco seženu."},
};
// The trade is one rule: bramborak goes from 2 to 3 and kyselina becomes 2, both before the first
// line is logged.
constexpr Replika folaMeni[] = {
    {"Fóla", "Nazdar, jaké máš přání ?"},
    {"Ty", "Potřeboval bych trochu kyseliny."},
    {"F", "Tu já Ti dát nemůžu, ale kdybys měl něco k jídlu, dal bych se přemluvit, mám hrozný hlad."},
    {"T", "Mám bramborák."},
    {"F", "Vidím, že uzavřeme obchod. Tady máš tu kyselinu."},
    {"T", "Dík."},
    {"F", "Nemáš zač, hlavně se tím nepolij."},
};
// Reached for bramborak values other than 1 and 2, because its row has no condition and follows
// the two that do.
constexpr Replika folaPoObchodu[] = {
    {"Fóla", "To seš zase ty ?"},
    {"Ty", "No jo, jsem."},
    {"F", "A ještě ses nepolil tou kyselinou ?"},
    {"T", "Ještě ne."},
    {"F", "Tak to je jedině dobře, teď mě nech pracovat."},
};
constexpr Replika uklizecka[] = {
    {"Ty", "Dobrý den."},
    {"Uklízečka", "Co chceš ?"},
    {"T", "Nic, jen se dívám jak vám to jde od ruky."},
    {"U", "Šlo by to líp, kdyby mi někdo neukradl čistič na WC. Tohle by se tím dalo taky vyčistit."},
    {"T", "Hmm, to je zajímavý."},
    {"U", "To jo, tak si běž po svým a neruš mě."},
};
// The row for sroubovak at pryc comes before this one, which has no condition. So this talk plays
// for 0, 1 or 2, even with the screwdriver carried.
constexpr Replika monter[] = {
    {"Ty", "Halóóó"},
    {"Montér", "Sakra, co zase kdo chce."},
    {"T", "Co tam nahoře děláte ?"},
    {"M", "Co je ti po tom ?"},
    {"T", "No, jen jestli nechcete pomoci."},
    {"M", "Pokud nemáš něco na dotáhnutí šroubku tak nechci, a už mě neruš"},
};

}  // namespace repliky

// A Rozhovor only refers to its array through a span, so the array must live as long as it does;
// both are static here. The repliky:: prefix is required: without it the name would mean the
// object being defined.
constexpr Rozhovor knihovniceBezListku{"knihovnicí", repliky::knihovniceBezListku};
constexpr Rozhovor knihovniceSListkem{"knihovnicí", repliky::knihovniceSListkem};
constexpr Rozhovor rybalPujcuje{"Rybálem", repliky::rybalPujcuje};
constexpr Rozhovor rybalUzPujcil{"Rybálem", repliky::rybalUzPujcil};
constexpr Rozhovor loratDavaListek{"Lorátem", repliky::loratDavaListek};
constexpr Rozhovor loratCekaNaKnihu{"Lorátem", repliky::loratCekaNaKnihu};
constexpr Rozhovor loratPoKnize{"Lorátem", repliky::loratPoKnize};
constexpr Rozhovor folaChceJidlo{"Fólem", repliky::folaChceJidlo};
constexpr Rozhovor folaMeni{"Fólem", repliky::folaMeni};
constexpr Rozhovor folaPoObchodu{"Fólem", repliky::folaPoObchodu};
constexpr Rozhovor uklizecka{"Uklízečkou", repliky::uklizecka};
constexpr Rozhovor monter{"montérem", repliky::monter};

// Per room, the first rule whose item state holds; a state no rule names gets no answer.
constexpr Pravidlo radkyMluveni[] = {
    {.mistnost = "ch8", .predmet = listek, .kdyz = naMiste, .rozhovor = &knihovniceBezListku},
    {.mistnost = "ch8", .predmet = listek, .kdyz = uSebe, .rozhovor = &knihovniceSListkem,
     .zmeny = {Zmena{kniha, uSebe}, Zmena{listek, pryc}}},
    {.mistnost = "ch8", .odpoved = ">> Tady už jsi toho nakecal dost"},
    {.mistnost = "mit", .predmet = programator, .kdyz = naMiste, .rozhovor = &rybalPujcuje,
     .zmeny = {Zmena{programator, uSebe}}},
    {.mistnost = "mit", .rozhovor = &rybalUzPujcil},
    {.mistnost = "ate", .predmet = listek, .kdyz = naMiste, .rozhovor = &loratDavaListek,
     .zmeny = {Zmena{listek, uSebe}}},
    {.mistnost = "ate", .predmet = listek, .kdyz = uSebe, .rozhovor = &loratCekaNaKnihu},
    {.mistnost = "ate", .predmet = listek, .kdyz = pryc, .rozhovor = &loratPoKnize},
    {.mistnost = "pr3", .predmet = bramborak, .kdyz = naMiste, .rozhovor = &folaChceJidlo},
    {.mistnost = "pr3", .predmet = bramborak, .kdyz = uSebe, .rozhovor = &folaMeni,
     .zmeny = {Zmena{bramborak, pryc}, Zmena{kyselina, uSebe}}},
    {.mistnost = "pr3", .rozhovor = &folaPoObchodu},
    {.mistnost = "sborovna", .predmet = koste, .kdyz = naMiste, .rozhovor = &uklizecka},
    {.mistnost = "sborovna", .odpoved = ">> já bych ji radši nerušil. Je do toho pěkně zažraná."},
    {.mistnost = "k2", .odpoved = ">> Tady je moc lidí. já bych si radši hubu neotvíral."},
    {.mistnost = "ch10", .predmet = sroubovak, .kdyz = pryc, .odpoved = "Myslím, že o tvoji pomoc nestojí."},
    {.mistnost = "ch10", .rozhovor = &monter},
};

}  // namespace

const std::span<const Pravidlo> mluveni = radkyMluveni;

// The 0 matches no position. It goes unread because no row here has a slovo, so slovoSedi returns
// true first. A row given a slovo would not apply, since naPozici returns false for znak 0, unless
// it also sets celyRadek.
void Hra::mluv() { proved(*this, mluveni, 0); }

}  // namespace kravalon
