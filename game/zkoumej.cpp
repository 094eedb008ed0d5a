// Examining: one answer per carried object and per person or fixture of a room, in one
// ordered table. The first row whose word begins at character 9 and whose condition holds
// answers; there is no default answer.
#include "game/zkoumej.h"

#include "game/hra.h"

namespace kravalon {
namespace {

// Answers that several rows share.
constexpr std::string_view zarivkyKryte =
    ">> Je to taková svítíci trubice. Tyhle jsou ale zakrytované.";
// Rooms ch3 and ch4 both answer "fotky" with this line, while ch13 and ch22 list the same word
// with texts of their own. The room named in the row decides which text the player sees: "zkoumej
// fotky" typed in ch4 gives this one, typed in ch13 the one about former students. A change here
// shows in two rooms at once; to alter only one of them, give its row a literal of its own.
constexpr std::string_view fotkyNepovedene =
    ">> Jedno je jasné na první pohled: Žadný zkušený fotograf to nefotil.";
// Shared by sat1 and sat2 under the word "skrinky". The row of sborovna listens for "skrinku",
// which differs in the last letter and is a separate match with its own text. So in sat1 "zkoumej
// skrinky" gets this answer, but "zkoumej skrinku" fits no row there and the log stays without
// one.
constexpr std::string_view skrinkyKdysi = ">> Kdysi asi vypadaly pěkně.";
// One person under two words: in room mit both "rybala" and "oldu" lead here. Neither word begins
// the other, so the order of those two rows does not matter. The compiler joins the two literals
// into a single string; the space at the end of the first keeps "rozcuchanými" and "šedivými"
// apart, and since there is no line break in the text it stays one log line.
constexpr std::string_view rybaluvVzhled =
    ">> Malý podsaditý chlapík s brýlemi na špičce nosu, rozcuchanými "
    "šedivými vlasy a svetrem, který pamatuje lepší časy.";
// In room ate both "lorata" and "mede" get this answer, which names nobody and so fits either
// word. "lorata" is not to be confused with "loratovou" in k2: after the common "lorat" one goes
// on with "a" and the other with "o", so neither would catch a command meant for the other even if
// the two stood in the same room.
constexpr std::string_view bilyPlast = ">> Jako vždy má na sobě svůj bílý plášť.";
// Serves "ctibora" and "bedrneho", both in k2. Two rows are needed because a row holds a single
// word and has no place for alternatives. A third word for the same answer means one more row, and
// then the array size 123 has to grow both in this file and in the header. Too many rows for the
// size do not compile; too few pass without an error and leave default-filled rows at the end of
// the table.
constexpr std::string_view tridniUcitel =
    ">> Přeci Ti nebudu popisovat, jak vypadá Tvůj třídní učitel.";
// Serves "ilonu" and "loratovou" in k2. Like the other shared answers it is a view of a string
// literal, which lives as long as the program, so the rows can copy the view and own no text. An
// answer put together at run time could not be stored this way unless something else kept its
// characters alive.
constexpr std::string_view elektrotechnickaMereni =
    ">> Musíš ji znát, máš ji na předmět elektrotechnická měření.";

// Makes the row of a carried object. slovo is what the player types after the verb and predmet is
// the object checked, and the two need not be spelled alike: the row of limonada listens for
// "limonadu", that of kniha for "knihu". With no room named, "zkoumej klic" is answered in every
// room as long as klic is carried. When it is not, the row is passed over and the search goes on
// through the room rows; none of their words fits "klic", so nothing is answered.
constexpr Zkoumani nese(std::string_view slovo, Predmet predmet, std::string_view odpoved) {
    // mistnost keeps its default, which is what frees the row from any one room. kdyz and predmet
    // belong together: uSebe is the condition and predmet says which object it is about, so
    // without kdyz the row would no longer ask whether the object is carried. Designated
    // initialisers must follow the order in which Pravidlo declares its members; a further member
    // has to be slotted in at its declared place or the line will not compile.
    return {.slovo = slovo, .predmet = predmet, .kdyz = uSebe, .odpoved = odpoved};
}
// Makes the row of a person or fixture, tied to one room, so one word can serve many rooms:
// "nastenku" has a row in kr1, kr2, ch9, ch21, trida and sborovna, each with its own text. A row's
// word may be shorter than what is typed but not longer. In k2, where the word is "skrin", typing
// "zkoumej skrinky" also gets the cupboard's answer; in sat1, where it is "skrinky", typing
// "zkoumej skrin" finds nothing.
constexpr Zkoumani v(std::string_view mistnost, std::string_view slovo, std::string_view odpoved) {
    // predmet and kdyz stay at their defaults, so the answer depends on the room and the word
    // alone and does not follow the state of the game. Should a fixture need an answer for a
    // special case, that row must set kdyz as well and stand above the plain row with the same
    // word, because the first fitting row wins. All three parameters have the same type, so a call
    // with room and word swapped still compiles; keep to room, word, answer.
    return {.mistnost = mistnost, .slovo = slovo, .odpoved = odpoved};
}

}  // namespace

// Carried objects first, in any room; the toilet cleaner has no row. Then the rooms, each
// room's rows together. No two rows that can apply at once have words of which one begins
// the other.
// clang-format off
const std::array<Zkoumani, 123> zkoumani = {{
    nese("bramborak",   bramborak,   ">> Je to obyčejný bramborák od Ravivaday. Dost mastný a troška plísně by se tu taky našla."),
    nese("limonadu",    limonada,    ">> Docela obyčejná ZONka, akorát už tak trochu začíná kvasit. Mohla by se hodit na výrobu bomby."),
    nese("pacidlo",     pacidlo,     ">> Páčidlo je trošku nadnešený výraz. Je to obyčejná zahnutá kovová tyč."),
    nese("klic",        klic,        ">> Má kulatou hlavičku a na tom, co se zasouvá do dírky jsou zoubky. Prostě obyčejnej klíč."),
    nese("placatici",   placatice,   ">> Je to taková placatá lahvička s obsahem jednoho silnýho pití."),
    nese("sondu",       sonda,       ">> Sonda, kterou jsi ukradl někomu, kdo ji ukradl někomu jinýmu. Mohla by se hodit do bomby."),
    nese("pribor",      pribor,      ">> Nevíš jak vypadá příbor ?  Většinou je to vidlička a nůž. Někdy i lžíce. Mohl by se Ti hodit k bombě."),
    nese("zrcadlo",     zrcadlo,     ">> Kouká z něj na Tebe nějaké zvláštní strašidlo. Skoro jako fotka Zorkyho :-) Do bomby jak dělané."),
    nese("listek",      listek,      ">> Nevidím na tom nic zvláštního. Měl bys s tím jít do knihovny a vyzvednout knihu."),
    nese("knihu",       kniha,       ">> Středně tlustá knížka určená pro Bedrného. Její název zní: Vše o automatizaci."),
    nese("dratek",      dratek,      ">> Malej drátek. Je jako stvořený pro otevírání starých zámků."),
    nese("sroubovak",   sroubovak,   ">> Je sice křížovej, ale to už se nějak zvládne."),
    nese("pajku",       pajka,       ">> Ještě teď má žhavé očko od toho, jak s ní někdo horlivě pájel. Na výrobu bomby bude dobrá."),
    nese("programator", programator, ">> Ještě je v něm vložený procesor. Ten se Ti bude na výrobu bomby určitě hodit."),
    nese("kyselinu",    kyselina,    ">> Ve spojitosti s něčím jiným může být silně výbušná."),
    nese("koste",       koste,       ">> Vážně netuším, k čemu by Ti mohlo být dobrý. Měl bys ho věnovat Nějaký čarodejnici."),
    nese("kalkulacku",  kalkulacka,  ">> Sice nefunguje, ale myslím, že by se dala nějak zamontovat do bomby."),
    nese("multimetr",   multimetr,   ">> Přestože má rozbitej displej, je funkční a v bombě se bude určitě vyjímat."),
    nese("bombu",       bomba,       ">> Vypadá sice trochu divně, ale svůj účel určitě splní."),

    v("kr1",      "nastenku",    ">> Výsledky přijímaček. Podle počtu přijatých to vypadá, že letos vzali každého, kdo trefil správnou budovu."),

    v("predsk",   "ceduli",      ">> Na ceduli je honosný název školy. Pár písmen už odpadlo, takže teď vypadá spíš jako vývěsní štít hospody."),
    v("predsk",   "travnik",     ">> Trávník je to jen podle jména. Víc než trávy je v něm nedopalků a vyšlapaných pěšinek."),
    v("predsk",   "hieroglify",  ">> Prý to kdysi byly ozdobné motivy z elektrotechniky. Dneska by je nerozluštil ani egyptolog."),

    v("salmo",    "kresbu",      ">> Má to být usměvavý bramborák. Spíš to ale vypadá jako nešťastná brambora s rýmou."),

    v("vchod",    "dvere",       ">> Prosklené dveře plné otisků prstů. Jedno křídlo drží pohromadě jen izolepa a dobrá vůle."),
    v("vchod",    "okenko",      ">> Okénko vrátnice je zamlžené a umatlané, takže vrátného za ním rozeznáš jen jako šmouhu na stole. On tebe podle všeho taky ne."),
    v("vchod",    "vratneho",    ">> Odtud na něj není moc vidět, ale určitě je na mol."),

    v("ch1",      "panacka",     ">> Modrý panáček s kulatou hlavou. Někdo mu fixou domaloval knír, aby bylo jasné, že je to chlap."),

    v("ch2",      "parkoviste",  ">> Parkoviště pro učitele. Podle aut se dá odhadnout, kolik školství platí: nejmladšímu je asi patnáct let."),
    v("ch2",      "dvere",       ">> Zadní dveře na parkoviště. Klíč od nich má jen ředitel a ten ho prý ztratil už před lety."),

    v("ch3",      "zarivky",     zarivkyKryte),
    v("ch3",      "fotky",       fotkyNepovedene),

    v("ch4",      "fotky",       fotkyNepovedene),

    v("sat1",     "napisy",      ">> Většina nápisů se nedá přečíst nahlas. Ten nejslušnější hlásá, že Zorky je blbec, a s tím se nedá nesouhlasit."),
    v("sat1",     "nalepky",     ">> Nálepky kapel, fotbalových klubů a jedna od banánu. Drží tak pevně, že by se z nich dalo vyrábět lepidlo."),
    v("sat1",     "okna",        ">> Okna nikdo nemyl od kolaudace. Místo výhledu ven je v nich vidět jen pořádná vrstva prachu."),
    v("sat1",     "skrinky",     skrinkyKdysi),
    v("sat1",     "slupku",      ">> Banánová slupka, černá stářím. Kdo na ni šlápne, odnese si modřinu a možná i omluvenku z tělocviku."),

    v("sat2",     "skrinky",     skrinkyKdysi),

    v("vrat",     "vytrynu",     ">> Co bys na ni chtěl zkoumat."),
    v("vrat",     "vratneho",    ">> Prohledal jsi ho důkladně, ale nenašel jsi u něj vůbec nic."),
    v("vrat",     "skrin",       ">> Plechová skříň plná formulářů, ztracených čepic a prázdných lahví. Vrátný v ní zjevně skladuje hlavně důkazy."),
    v("vrat",     "stul",        ">> Stůl je ulepený od kafe a od kdovíčeho ještě. Vrátný ho používá hlavně jako polštář."),

    v("wc1",      "pisoary",     ">> Splachování funguje jen u každého druhého pisoáru. Který to je, se pozná čichem."),
    v("wc1",      "misy",        ">> Mísy bez prkýnek za dvířky bez zámků. Tady se nikdo dlouho nezdrží, a to je možná jejich účel."),
    v("wc1",      "radiator",    ">> Radiátor je rozpálený v červnu a ledový v lednu. Kotelník má prostě vlastní kalendář."),

    v("kr2",      "automaty",    ">> Automat na kafe a automat na sladkosti. Oba mince moc rády berou, ale vracet je nechtějí."),
    v("kr2",      "nastenku",    ">> Doučím matiku, prodám moped, koupím taháky. Jeden inzerát nabízí i hotovou maturitní práci, prý levně."),

    v("satna",    "ornamenty",   ">> Ornamenty na stropě pamatují dobu, kdy tu bývala tělocvična. Teď už připomínají spíš plíseň."),
    v("satna",    "musky",       ">> Mušky krouží kolem něčí zapomenuté svačiny. Podle jejich počtu tu leží už aspoň od pololetí."),

    v("ch5",      "kytky",       ">> Kytky zalévané zbytky čaje z automatu. Ty, co to přežily, jsou teď odolnější než většina studentů."),

    v("ch6",      "auta",        ">> Dodávky se zásobami a pár rezavých osobáků. Jeden tu podle všeho stojí od minulého tisíciletí."),
    v("ch6",      "motorky",     ">> Motorky starších studentů. Většina z nich víc hlučí, než jezdí, ale o tom se nahlas nemluví."),
    v("ch6",      "krabice",     ">> Na krabicích stojí „Bramborová kaše, sušená“. Teď už aspoň víš, z čeho se tu vaří."),

    v("ch7",      "batohy",      ">> Batohy strávníků. Z jednoho je cítit svačina, která na svého majitele čeká asi od září."),
    v("ch7",      "bundy",       ">> Bundy všech barev a velikostí. Ta nejhezčí má jmenovku se Zorkyho jménem, takže ji radši ani nechceš."),

    v("jidelna",  "jidlo",       ">> Dnes je na jídelníčku údajně svíčková. Podle barvy by to ale mohlo být cokoli, klidně i lepidlo."),
    v("jidelna",  "kucharky",    ">> Kuchařky v bílých zástěrách, vyzbrojené naběračkami. S nimi se radši nehádej, jinak dostaneš poloviční porci."),

    v("um",       "kachlicky",   ">> Bílé kachličky, z nichž každá třetí chybí. Ty zbylé drží na zdi asi už jen ze zvyku."),
    v("um",       "umyvadla",    ">> Z kohoutků teče jen studená voda, z jednoho dokonce rezavá. Mýdlo tu nikdo neviděl od poslední hygienické kontroly."),

    v("ch8",      "zarivky",     zarivkyKryte),
    v("ch8",      "knihovnici",  ">> Přísná paní s brýlemi na řetízku. Knihu ti nedá, dokud jí neukážeš ten správný papír."),

    v("ch9",      "nastenku",    ">> Jídelníček na celý týden. V pátek je zase rybí filé, jako každý pátek od založení školy."),

    v("ch10",     "zebrik",      ">> Hliníkový žebřík, který se nebezpečně kymácí. Montér se na něm drží hlavně silou vůle."),
    v("ch10",     "montera",     ">> Má na sobě modré oblečení a kolem pasu pás s nářadím."),

    v("ch11",     "dvere",       ">> Dveře do tříd, jedny jako druhé. Prváci za nimi hledají svou třídu až do Vánoc."),

    v("ch12",     "deti",        ">> Šest asi čtyřletých dětí, které tu někdo nechal. Jsou hlučnější než celý tvůj ročník dohromady."),

    v("k1",       "telocvikare", ">> Je absolutně kaput. Potřeboval by si loknout."),
    v("k1",       "diplomy",     ">> Diplomy za běh, plavání i zvedání činek. Podle data jsou všechny z doby, kdy byl ještě mladý a střízlivý."),

    v("kr3",      "zabradli",    ">> Zábradlí je vyleštěné generacemi studentů, kteří po něm sjížděli dolů. Ředitel to zakázal, ale nikdo ho neposlouchá."),
    v("kr3",      "kvetiny",     ">> Květiny v truhlících u oken. Jsou z umělé hmoty, a proto jako jediné na škole pořád kvetou."),

    v("ch13",     "fotky",       ">> Fotky úspěšných absolventů. Jeden to prý dotáhl až na ředitele téhle školy a podle výrazu toho dodnes lituje."),

    v("ch14",     "blazny",      ">> Pár bláznů se přetahuje o něčí čepici. Na tu dálku nepoznáš, jestli se smějí, nebo perou."),
    v("ch14",     "divky",       ">> Skupinka dívek, na průmyslovce vzácný úkaz. Odsud na ně moc nevidíš, a ony na tebe naštěstí taky ne."),

    v("pr1",      "pocitace",    ">> Rozebrané počítače, ze kterých trčí kabely na všechny strany. Složit je zpátky už asi nikdo nedokáže."),
    v("pr1",      "studenty",    ">> Studenti se šťourají v počítačích s vášní, kterou u teorie nikdy neprojeví. Tebe si ani nevšimnou."),
    v("pr1",      "piku",        ">> Pika v modrém plášti, s tužkou za uchem. Hlídá stoly, ale každou chvíli se otočí k tabuli."),

    v("pr2",      "vrtacky",     ">> Stojanové vrtačky ze staré fabriky. Každá vrtá trochu nakřivo, ale všechny stejně, takže to nikomu nevadí."),
    v("pr2",      "krabicku",    ">> Krabička s vrtáky. Všechny jsou tupé, kromě jednoho, který zrovna chybí."),
    v("pr2",      "stojanky",    ">> Na každém stojánku je lísteček „Vrtačku nepouštět bez dozoru!“ Dozor ale nikde."),

    v("pr3",      "vrtacky",     ">> Malé vrtačky na plošné spoje. Vrtáky mají tenké jako vlas a lámou se, jen když se na ně někdo křivě podívá."),
    v("pr3",      "skrin",       ">> Skříň plná desek plošných spojů, hotových i zkažených. Těch zkažených je tak devět z deseti."),
    v("pr3",      "folu",        ">> Fóla je zamyšlený a trochu bledý. Vypadá jako někdo, kdo pořád myslí na jídlo."),

    v("ch15",     "zarivky",     ">> Tyhle zářivky blikají jako na diskotéce. Kdo tu postojí déle, začne vidět mžitky."),
    v("ch15",     "dvere",       ">> Jsou zamčené a zamčené asi taky zůstanou."),

    v("ch16",     "zarivky",     ">> Jedna zářivka nesvítí vůbec a druhá bzučí jako rozzuřený čmelák. Údržba o tom ví už třetí rok."),
    v("ch16",     "cedulku",     ">> Na cedulce stojí „Po chodbách se neběhá!“ Pod tím někdo připsal „A kdo nás jako chytí?“"),

    v("ch17",     "okna",        ">> Velká okna do dvora. Jsou čistá jako nikde jinde ve škole, asi aby byly lépe vidět výrobky ve vitrínách."),
    v("ch17",     "vytryny",     ">> Vitríny s naleštěným sklem a štítkem VYTRÝNA. Kdo ho psal, ten na češtinu asi moc nechodil."),
    v("ch17",     "vyrobky",     ">> Zesilovače, nabíječky a blikající srdíčka. U všech je jmenovka Zorkyho, i když je podle všeho dělal někdo jiný."),

    v("ch18",     "vytryny",     ">> Za sklem odpočívají elektronky, obří kondenzátory a relé velká jako cihla. Některé jsou starší než ředitel."),

    v("ch19",     "vytryny",     ">> Tyhle vitríny jsou pečlivě zamčené. Prý proto, že se odsud kdysi ztrácely součástky po kilech."),
    v("ch19",     "soucastky",   ">> Tranzistory, integrované obvody a rezistory seřazené podle barevných proužků. Kdyby to tak šlo i s učením."),

    v("elm",      "zorkyho",     ">> Tak tohle riskovat nebudu."),
    v("elm",      "pristroje",   ">> Osciloskopy, generátory a zdroje. Polovina z nich nefunguje a druhá polovina měří, co se jí zrovna zachce."),

    v("mit",      "rybala",      rybaluvVzhled),
    v("mit",      "oldu",        rybaluvVzhled),
    v("mit",      "zaky",        ">> Žáci civí do monitorů a tváří se, že programují. Polovina z nich ve skutečnosti hraje hry a druhá polovina spí."),
    v("mit",      "pocitace",    ">> Počítače jsou tu docela nové, ale programovat se na nich musí v assembleru, aby se studenti moc nerozmazlili."),

    v("ate",      "lorata",      bilyPlast),
    v("ate",      "mede",        bilyPlast),
    v("ate",      "epesaky",     ">> Epesáky, prastaré školní stavebnice. Kdysi se na nich učila automatizace, dneska slouží jako podstavce pod monitory."),
    v("ate",      "pocitace",    ">> Staré počítače s černobílými monitory. Spouštějí se tak dlouho, že se mezitím stihneš naobědvat."),

    v("ch21",     "nastenku",    ">> Suplování na celý týden. Tobě bohužel nic neodpadá, zato Zorkymu zase odpadl tělocvik, jako vždycky."),

    v("ch22",     "fotky",       ">> Slavní spisovatelé v černobílém. Pod jménem jednoho básníka ale poznáváš Loráta a z fotky romanopisce na tebe mrká Fóla."),
    v("ch22",     "letak",       ">> Leták zve na literární večer s autorským čtením. Vstup zdarma, účast povinná, což o té akci vypovídá dost."),

    v("trida",    "tabuli",      ">> Tabule, na které se nedá nic smazat úplně. Pod dnešním schématem prosvítají vzorečky ještě z minulého roku."),
    v("trida",    "schema",      ">> Blokové schéma, ve kterém vedou šipky všude, jen ne tam, kam by měly. Pochopit se z něj dá jen to, že bude písemka."),
    v("trida",    "nastenku",    ">> Rozvrh hodin a plakát o bezpečnosti práce s elektřinou. Někdo k obrázku zasaženého elektrikáře dokreslil Zorkyho obličej."),

    v("ch23",     "kopirku",     ">> Kopírka, která kopíruje jen tehdy, když to nikdo nepotřebuje. Teď zrovna nekopíruje vůbec."),
    v("ch23",     "papirek",     ">> Na papírku stojí „MIMO PROVOZ“ a pod tím menším písmem „Opravdu. Nekopat do ní!“"),

    v("ch24",     "kvetiny",     ">> Obří květiny v květináčích, starší než polovina učitelského sboru. Jedna už skoro dorostla ke stropu."),

    v("k2",       "ctibora",     tridniUcitel),
    v("k2",       "bedrneho",    tridniUcitel),
    v("k2",       "ilonu",       elektrotechnickaMereni),
    v("k2",       "loratovou",   elektrotechnickaMereni),
    v("k2",       "skrin",       ">> Skříň narvaná šanony, starými písemkami a učebnicemi. Kdyby ji někdo otevřel, zasype to půl kabinetu."),
    v("k2",       "pocitace",    ">> Nevím co Ti na to mám říct."),
    v("k2",       "knihy",       ">> Odborné knihy o elektronice a automatizaci. Podle prachu na hřbetech je nikdo neotevřel od doby, kdy vyšly."),

    v("sborovna", "uklizecku",   ">> Uklízečka v zástěře vytírá podlahu, jako by jí šlo o život. Kdo jí šlápne do mokrého, ten to schytá."),
    v("sborovna", "umyvadlo",    ">> Umyvadlo se zaschlými zbytky kafe. Učitelé tu myjí hrnky jen o státních svátcích."),
    v("sborovna", "skrinku",     ">> Zde bývají uloženy třídní knihy."),
    v("sborovna", "nastenku",    ">> Pokyny od ředitele a rozpis dozorů. U tvé třídy stojí poznámka: Pozor na ně!"),
}};
// clang-format on

// Character 9: "zkoumej" and any one separating character; whatever follows the word is not
// read, so a word also matches every longer word it begins.
void Hra::zkoumej() { proved(*this, zkoumani, 9); }

}  // namespace kravalon
