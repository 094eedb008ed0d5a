/*
 * Holds the game's longer fixed texts as constant arrays, one entry per line, with empty or blank
 * entries as spacing. The entries are views of string literals, which live for the whole run, so a
 * view may be kept without copying the text. Each array has its length in its type: one entry too
 * many does not compile, while one too few leaves an empty line at the end. Change the number
 * together with the lines.
 */
#include "game/texty.h"

namespace kravalon::texty {

// The function keys are plain text here and bind nothing, so a changed shortcut or menu caption
// has to be changed in these lines too.
const std::array<std::string_view, 9> uvitani = {
    "Vítá Vás hra Kravalon.",
    "",
    "Hru spustíte v menu 'Soubor' >> 'Nová hra'. - F5",
    "Přejete-li si hrát hru, kterou jste před časem uložili, zvolte 'Soubor' >> 'Načíst uloženou hru'. - F3",
    "Nápovědu najdete v menu 'Další' >> 'Nápověda'. - F1",
    "Příběh aneb jak to všechno začalo naleznete v menu 'Další' >> 'Příběh'. - F4",
    "",
    "",
    "Přeji příjemnou zábavu.",
};

// After the heading, a block starts at every third index: 2, 5, 8 and 11, each a caption followed
// by its address. The separator at index 10 is a single space, not an empty string, so a test for
// empty() would miss it.
const std::array<std::string_view, 13> reklamniSeznam = {
    "Navštivte tyto stránky.",
    "",
    "Spousta českých a slovenských textovek",
    "www.textovkarna.cz",
    "",
    "Zaregistrujte si vlastní doménu",
    "www.domenka-hned.cz",
    "",
    "Vše o evropské hudbě",
    "www.hudebni-evropa.cz",
    " ",
    "Vydavatelství odborné literatury",
    "www.knihy-pro-techniky.cz",
};

// Sentences run on across entries, and only some entries end in a space, so joining them without a
// separator would glue words together. The quoted command must agree with the last entry of
// prikazy.
const std::array<std::string_view, 18> pribeh = {
    "Chodíš do čtvrtého ročníku na jednu střední školu a tvým spolužákem je ",
    "nejnenáviděnější člověk pod ",
    "sluncem. Sere už opravdu všechny a to jeho řiťolezectví leze na nervy i učitelům. ",
    "Rozhodl ses tedy, že s tim něco uděláš. Dlouho jsi přemýšlel, jak se Zorkyho zbavit. ",
    "Stále a stále jsi přemýšlel jak se ho co nejpohodlněji, ale především učině zbavit.",
    "Přemýšlel jsi skutečně dlouho a už, už jsi přestal doufat, že něco vymyslíš, když v tom tě ",
    "to trklo - BOMBA. Ano to je ono, pořádně silná nálož, ale jak takovou bombu vyrobit ?  ",
    "Ještě, že máme internet, tam člověk najde opravdu všechno.",
    "Našel sis příslušnou stránku a začal ji studovat. Výroba bomby je vcelku jednoduchá a ",
    "ani není potřeba mnoho součástek, ale abych Ti nezkazil všechnu radost ze hry, ",
    "všechny potřebné věci si musíš najít sám, jenom Ti poradím, že bombu můžeš sestrojit ",
    "pouze tehdy, máš-li vše co potřebuješ a jseš-li v určité místnosti. Bombu totiž můžeš ",
    "sestrojit pouze na jediném místě.",
    "Pokud se Ti podaří bombu zkonstruovat, musíš najít Zorkyho a v místnosti kde se ",
    "nachází pomocí příkazu \"nainstaluj bombu\" bombu umísit.",
    "Pak už jen stačí rychle zmizet. Vše co bude následovat už nemůžeš ovlivnit.",
    "",
    "Hodně štěstí a Zorkymu smrt.",
};

// The wording takes for granted that the player has the broom, the item koste, so a change to that
// item's part in the ending touches this text.
const std::array<std::string_view, 15> konec = {
    "Položil jsi bombu na podlahu, aktivoval jsi ji a koštětem jsi ji ",
    "podstrčil přímo pod Zorkyho.",
    "Vyšel jsi ze třídy a zamkl jsi. Potom jsi vyběhl před školu a ",
    "anonymně jsi z nejbližší telefonní budky zavolal na policii, že se ve ",
    "škole nachází bomba.",
    "Asi za pět minut byla škola evakuována. Když sis ověřil, že v budově ",
    "zůstal pouze Zorky stiskl jsi tlačítko dálkového ovládání. V tu chvíli se ",
    "objevila obrovitá záře a nad školou vznikl mírný hřibovitý útvar.",
    "Když jsi mohl opět otevřít oči a prách klesl k zemi, viděl jsi jen obrovký ",
    "kráter a po škole nebylo ani vidu, ani slechu. Došel jsi až k místu, kde ",
    "se ještě před výbuchem nacházel Zorky. Našel jsi jen roztavený ",
    "notebook, a pásek z hodinek. Jinak nic. Dokázal jsi to. Zbavil jsi svět ",
    "Zorkyho a ještě k tomu se Ti podařilo zlikvidovat komplet celou školu.",
    "Tímto dnem se určitě zapíšeš do dějin. Budou tě nosit na ramenou, budeš vzorem ",
    "všech studentů, ....... jo a taky Tě zavřou.",
};

const std::array<std::string_view, 3> soutez = {
    "Heslo pošli e-mailem na adresu soutez@kvelt-software.cz s předmětem \"Kravalon 3 - heslo\".",
    "Připiš jméno, poštovní adresu a chceš-li, i telefon pro ověření; údaje nebudou nijak zneužity.",
    "Nejrychlejší šťastlivci vyhrávají tričko s motivem hry Kravalon 3.",
};

// Six directions, six verbs and two whole commands make the 14. These are display forms:
// otevri.cpp spells its verbs "otevri" and "pouzij", without accents.
const std::array<std::string_view, 14> prikazy = {
    "s - sever", "j - jih", "v - východ", "z - západ", "n - nahoru ", "d - dolů",
    "seber", "zkoumej", "použij", "daruj", "otevři", "mluv",
    "sestroj bombu", "nainstaluj bombu",
};

// Entries 9 and 10 are single spaces while entry 11 is empty, so code that tests for empty() tells
// them apart.
const std::array<std::string_view, 15> about = {
    "Kvelt Software Production [KSoP]",
    "presents",
    "KRAVALON 3",
    "Námět: Kvelt",
    "scénář a programování: Vilém Kvelt",
    "Tuto hru a mnoho dalších zajímavostí naleznete na",
    "www.kvelt-software.cz",
    "Tuto hru a mnoho dalších českých a slovenských TEXTOVEK naleznete na",
    "www.textovkarna.cz",
    " ",
    " ",
    "",
    "Vilém Kvelt",
    "Pod Školou 13",
    "123 45 Kravalov",
};

}  // namespace kravalon::texty
