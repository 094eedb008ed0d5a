#include "game/hra.h"

#include <new>

#include "game/texty.h"
#include "game/text.h"

namespace kravalon {

const std::array<std::string_view, 9> reklamy = {
    "www.textovkarna.cz",
    "www.domenka-hned.cz",
    "www.hudebni-evropa.cz",
    "www.knihy-pro-techniky.cz",
    "www.kvelt-software.cz",
    "www.pajecka-a-spol.cz",
    "www.skolni-bufet.cz",
    "www.zonka-limonady.cz",
    "www.kvelt-software.cz/kravalon",
};

namespace {

struct VidisRadek {
    std::string_view mistnost;
    Predmet predmet;
    std::string_view stitek;
};
// What can lie in a room, in the order it is listed.
constexpr VidisRadek viditelne[] = {
    {"salmo", bramborak, "Bramborák"},
    {"salmo", limonada, "Limonáda ZON"},
    {"pr1", dratek, "Drátek"},
    {"pr1", sroubovak, "Šroubovák"},
    {"pr1", pajka, "Pájku"},
    {"wc1", cistic, "Čistič na WC"},
    {"jidelna", pribor, "Příbor"},
    {"um", zrcadlo, "Zrcadlo"},
    {"vrat", placatice, "Placatice"},
};

struct InventarRadek {
    Predmet predmet;
    std::string_view stitek;
};
// What the player carries, in the order it is listed.
constexpr InventarRadek inventarni[] = {
    {sonda, "Sonda k osciloskopu"}, {listek, "Lístek do knihovny"}, {limonada, "Limonáda ZON"},
    {cistic, "Čistič na WC"},       {programator, "Programátor"},   {kalkulacka, "Kalkulačka"},
    {bramborak, "Bramborák"},       {sroubovak, "Šroubovák"},        {multimetr, "Multimetr"},
    {placatice, "Placatice"},       {kyselina, "Kyselina"},          {bomba, "BOMBA"},
    {pacidlo, "Páčidlo"},           {zrcadlo, "Zrcadlo"},            {dratek, "Drátek"},
    {pribor, "Příbor"},             {koste, "Koště"},                {pajka, "Pájka"},
    {kniha, "Kniha"},               {klic, "Klíč"},
};

}  // namespace

Hra::Hra(Host& host, std::string data, std::string save)
    : Hra(host, Mista{std::move(data), std::move(save)}) {}

Hra::Hra(Host& host, Mista mista) : host_(host), mista_(std::move(mista)) {
    okno.Memo1.radky.assign(texty::uvitani.begin(), texty::uvitani.end());
    okno.Memo2.radky = {"Nevidíš nic"};
    okno.Memo3.radky = {"Nic u sebe nemáš"};
    okno.Memo4.radky.assign(texty::reklamniSeznam.begin(), texty::reklamniSeznam.end());
    okno.Memo6.radky = {std::string(reklamy.back())};
}

// --- Item panes ------------------------------------------------------------------------

void Hra::vidis() {
    okno.Memo2.clear();
    bool mistnostSRadky = false;
    for (const VidisRadek& r : viditelne) {
        if (r.mistnost != stav.mistnost) continue;
        mistnostSRadky = true;
        if (stav[r.predmet] == naMiste) okno.Memo2.add(std::string(r.stitek));
    }
    if (!mistnostSRadky || okno.Memo2.radky.empty()) okno.Memo2.add("Nevidíš nic");
}

void Hra::inventar() {
    okno.Memo3.clear();
    for (const InventarRadek& r : inventarni)
        if (stav[r.predmet] == uSebe) okno.Memo3.add(std::string(r.stitek));
    if (okno.Memo3.radky.empty()) okno.Memo3.add("Nic u sebe nemáš");
}

// --- Lifecycle -------------------------------------------------------------------------

void Hra::init1() {
    stav.mistnost = "uvod";
    // The focus goes to the command line; the front end does that on activation.
    stav.rozehrano = false;
    okno.Uloitstvajchru1 = false;
}

void Hra::init() {
    stav.pocet_reklam = 8;
    stav.mistnost = "predsk";
    spusteni();
    okno.Memo4.clear();
    okno.Memo4VlevoZarovnano = true;
    okno.Memo4.add(">> Spuštění hry");
    stav.predmety.fill(naMiste);
    inventar();
}

void Hra::spusteni() {
    if (mistnost(stav.mistnost)) return;
    mistnost("predsk");
    okno.Memo4.add(">> Data byla změněna.");
}

void Hra::Novhra1Click() {
    if (!stav.rozehrano) {
        init();  // a failed start ends the command here, before anything below
        stav.rozehrano = true;
    } else if (host_.otazka("Opravdu chcete začít novou hru ?")) {
        init();
    }
    okno.Uloitstvajchru1 = true;
}

void Hra::konec() {
    if (host_.otazka("Opravdu chcete ukončit hru Kravalon ?")) host_.zavri();
}

void Hra::Konec1Click() { konec(); }

void Hra::napovClick() { host_.vedlejsi(Vedlejsi::napoveda); }
void Hra::Pbh1Click() { host_.vedlejsi(Vedlejsi::pribeh); }
void Hra::Pkazy1Click() { host_.vedlejsi(Vedlejsi::prikazy); }

void Hra::About1Click() {
    host_.vedlejsi(Vedlejsi::about);
    spusteni();
    prikaz();
}

// --- Rooms -----------------------------------------------------------------------------

void Hra::zac() {
    okno.Memo1.clear();
    okno.Memo2.clear();
    okno.Memo5.clear();
    vidis();
}

void Hra::nactiPopis(std::string_view soubor) {
    cesta_.assign(mista_.popisy).append(soubor).append(".dat");
    if (!nactiSoubor(cesta_, obsah_)) throw Chyba("Cannot open file " + cesta_);
    okno.Memo1.set(radkyZWin1250(obsah_));
    // Kept for the next room, but not the room a huge file took.
    if (obsah_.capacity() > (std::size_t{1} << 20)) obsah_ = std::string();
}

namespace {
std::string_view popisMistnosti(const Mistnost& m, const Stav& stav) {
    return !m.jiny.empty() && stav[m.podle] == m.hodnota ? m.jiny : m.soubor;
}
}  // namespace

void Hra::vstup(const Mistnost& m) {
    stav.mistnost = std::string(m.kod);
    zac();
    nactiPopis(popisMistnosti(m, stav));
    const Pohyb& p = *najdiPohyb(m.kod);
    for (std::size_t s = 0; s < pocetSmeru; ++s)
        if (pruchozi(p, static_cast<Smer>(s), stav)) okno.Memo5.add(std::string(smery[s].stitek));
}

// The start room clears its panes in an order of its own: a missing file leaves
// the old exits and visible items in place.
void Hra::vstupPredsk(const Mistnost& m) {
    stav.mistnost = std::string(m.kod);
    okno.Memo1.clear();
    nactiPopis(m.soubor);
    okno.Memo5.clear();
    okno.Memo5.add("Sever");
    okno.Memo5.add("Západ");
    okno.Memo2.clear();
    vidis();
}

bool Hra::mistnost(std::string_view kod) {
    const Mistnost* m = najdiMistnost(kod);
    if (!m) return false;
    if (m->kod == "predsk") vstupPredsk(*m);
    else vstup(*m);
    return true;
}

// --- Commands --------------------------------------------------------------------------

std::uint32_t Hra::nahodne(std::int32_t n) {
    semeno = semeno * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(semeno) *
                                       static_cast<std::uint32_t>(n)) >> 32);
}

void Hra::prikaz() {
    if (stav.mistnost == "uvod") return;

    okno.Memo6.clear();
    std::size_t vybrana = reklamy.size() - 1;
    for (std::size_t k = 0; k + 1 < reklamy.size(); ++k) {
        if (nahodne(stav.pocet_reklam) == k) { vybrana = k; break; }
    }
    okno.Memo6.add(std::string(reklamy[vybrana]));

    const std::string& radek = okno.Edit1.text;
    if (radek == "sestroj bombu") sesbomb();
    if (radek == "nainstaluj bombu") nabomb();
    if (radek == "konec") host_.zavri();
    if (zacina(radek, "otevri")) otevri();
    if (zacina(radek, "pouzij")) pouzij();
    if (zacina(radek, "zkoumej")) zkoumej();
    if (zacina(radek, "mluv")) mluv();
    if (zacina(radek, "daruj")) daruj();
    if (zacina(radek, "seber") || zacina(radek, "vezmi")) seber();

    pohyb();
    okno.Edit1.text.clear();
    vidis();
    inventar();
}

void Hra::pohyb() {
    const Pohyb* p = najdiPohyb(stav.mistnost);
    const std::string& radek = okno.Edit1.text;
    if (p) {
        for (std::size_t i = 0; i < pocetSmeru; ++i) {
            const Smer s = static_cast<Smer>(i);
            if (p->kam[s].empty() || (radek != smery[s].slovo && radek != smery[s].pismeno)) continue;
            if (!pruchozi(*p, s, stav)) {
                okno.Memo4.add(std::string(dvere.zamceno));
                break;
            }
            const bool zKr1 = p->odkud == nahoruZKr1.mistnost && s == nahoruZKr1.smer;
            mistnost(p->kam[s]);
            okno.Memo4.add(std::string(zKr1 ? nahoruZKr1.zprava : smery[s].zprava));
            break;
        }
    }
    okno.Edit1.text.clear();
}

// --- Events ----------------------------------------------------------------------------

template <class F> void Hra::udalost(F&& f) {
    try {
        f();
    } catch (const Chyba& e) {
        host_.chyba(textChyby(e.what()));
    } catch (const std::bad_alloc&) {
        // A file too big for memory, or any other allocation that failed: the command stops
        // like at a file error, and the game goes on.
        host_.chyba(textChyby("Out of memory"));
    }
}

std::optional<rtf::Dokument> Hra::RichEdit1Change() {
    std::optional<rtf::Dokument> dokument;
    udalost([&] {
        std::string obsah;
        if (!nactiSoubor(mista_.napoveda, obsah)) throw Chyba("Cannot open file " + mista_.napoveda);
        dokument = rtf::cti(obsah);
    });
    return dokument;
}

std::string Hra::obrazek(Obrazek obrazek) const {
    std::string_view soubor;
    switch (obrazek) {
        case Obrazek::znak: soubor = "znak.png"; break;
        case Obrazek::ksop: soubor = "ksop.png"; break;
        case Obrazek::presents: soubor = "presents.png"; break;
        case Obrazek::titul: soubor = "titul.png"; break;
    }
    return mista_.obrazky + std::string(soubor);
}

void Hra::aktivace() { udalost([&] { init1(); }); }

void Hra::Edit1KeyPress(char32_t znak) {
    if (znak == U'\r') udalost([&] { prikaz(); });
}

void Hra::napis(std::string_view text) {
    if (!okno.Edit1.readOnly) udalost([&] { okno.Edit1.text = opravUtf8(text); });
}

bool Hra::povoleno(Polozka polozka) const {
    switch (polozka) {
        case Polozka::Novhra1: return okno.Novhra1;
        case Polozka::Uloitstvajchru1: return okno.Uloitstvajchru1;
        default: return true;
    }
}

void Hra::menu(Polozka polozka) {
    if (!povoleno(polozka)) return;
    udalost([&] {
        switch (polozka) {
            case Polozka::Novhra1: Novhra1Click(); break;
            case Polozka::Nastuloenouhru1: Nastuloenouhru1Click(); break;
            case Polozka::Uloitstvajchru1: Uloitstvajchru1Click(); break;
            case Polozka::Konec1: Konec1Click(); break;
            case Polozka::napov: napovClick(); break;
            case Polozka::About1: About1Click(); break;
            case Polozka::Pbh1: Pbh1Click(); break;
            case Polozka::Pkazy1: Pkazy1Click(); break;
        }
    });
}

}  // namespace kravalon
