#include "game/hra.h"

#include <new>

#include "game/pravidla.h"
#include "game/predmety.h"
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

// The verb tests of a command, in their order. No word here begins another one, so a line
// reaches at most one action, and stopping at the first row that applies is the same as
// making every test.
// clang-format off
constexpr Pravidlo radkySloves[] = {
    {.slovo = "sestroj bombu",    .celyRadek = true, .akce = &Hra::sesbomb},
    {.slovo = "nainstaluj bombu", .celyRadek = true, .akce = &Hra::nabomb},
    {.slovo = "konec",            .celyRadek = true, .akce = &Hra::zavriOkno},
    {.slovo = "otevri",  .akce = &Hra::otevri},
    {.slovo = "pouzij",  .akce = &Hra::pouzij},
    {.slovo = "zkoumej", .akce = &Hra::zkoumej},
    {.slovo = "mluv",    .akce = &Hra::mluv},
    {.slovo = "daruj",   .akce = &Hra::daruj},
    {.slovo = "seber",   .akce = &Hra::seber},
    {.slovo = "vezmi",   .akce = &Hra::seber},
};
// clang-format on

}  // namespace

const std::span<const Pravidlo> slovesa = radkySloves;

Hra::Hra(Host& host, std::string data, std::string save)
    : Hra(host, Mista{std::move(data), std::move(save)}) {}

Hra::Hra(Host& host, Mista mista) : host_(&host), mista_(std::move(mista)) { vychozi(); }

// The state and the window as the program starts.
void Hra::vychozi() {
    stav = Stav{};
    okno = Okno{};
    posledni_ = false;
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
    for (const Predmet p : poradiVOkoli) {
        const PredmetRadek& r = predmety[p];
        if (r.mistnost != stav.mistnost) continue;
        mistnostSRadky = true;
        if (stav[p] == naMiste) okno.Memo2.add(std::string(r.stitekVOkoli));
    }
    if (!mistnostSRadky || okno.Memo2.radky.empty()) okno.Memo2.add("Nevidíš nic");
}

void Hra::inventar() {
    okno.Memo3.clear();
    for (const Predmet p : poradiInventare)
        if (stav[p] == uSebe) okno.Memo3.add(std::string(predmety[p].stitek));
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
    } else if (zeptej("Opravdu chcete začít novou hru ?")) {
        init();
    }
    okno.Uloitstvajchru1 = true;
}

void Hra::konec() {
    if (zeptej("Opravdu chcete ukončit hru Kravalon ?")) host_->zavri();
}

void Hra::Konec1Click() { konec(); }

void Hra::zavriOkno() { host_->zavri(); }

void Hra::napovClick() { host_->vedlejsi(Vedlejsi::napoveda); }
void Hra::Pbh1Click() { host_->vedlejsi(Vedlejsi::pribeh); }
void Hra::Pkazy1Click() { host_->vedlejsi(Vedlejsi::prikazy); }

void Hra::About1Click() {
    host_->vedlejsi(Vedlejsi::about);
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
    if (!nactiSoubor(cesta_, obsah_, nejvicPopisu)) throw Chyba("Cannot open file " + cesta_);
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
    vychody();
}

// The exits of the current room from its moves, in the order of the directions.
void Hra::vychody() {
    const Pohyb& p = *najdiPohyb(stav.mistnost);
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
    vychody();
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

    proved(*this, slovesa, 1);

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
        host_->chyba(textChyby(e.what()));
    } catch (const std::bad_alloc&) {
        // A file too big for memory, or any other allocation that failed: the command stops
        // like at a file error, and the game goes on.
        host_->chyba(textChyby("Out of memory"));
    }
}

std::optional<rtf::Dokument> Hra::RichEdit1Change() {
    std::optional<rtf::Dokument> dokument;
    udalost([&] {
        std::string obsah;
        if (!nactiSoubor(mista_.napoveda, obsah, nejvicNapovedy)) throw Chyba("Cannot open file " + mista_.napoveda);
        dokument = rtf::cti(obsah);
    });
    return dokument;
}

std::string Hra::obrazek(Obrazek obrazek) const {
    struct ObrazekRadek {
        Obrazek obrazek;
        std::string_view soubor;
    };
    static constexpr ObrazekRadek obrazky[] = {
        {Obrazek::znak, "znak.png"}, {Obrazek::ksop, "ksop.png"},
        {Obrazek::presents, "presents.png"}, {Obrazek::titul, "titul.png"},
    };
    for (const ObrazekRadek& r : obrazky)
        if (r.obrazek == obrazek) return mista_.obrazky + std::string(r.soubor);
    return {};
}

void Hra::aktivace() {
    zaznamenej(zaznamDruhu(Zaznam::Druh::aktivace), [&] {
        posledni_ = false;
        udalost([&] { init1(); });
    });
}

void Hra::Edit1KeyPress(char32_t znak) {
    if (znak != U'\r') return;
    zaznamenej(zaznamDruhu(Zaznam::Druh::enter), [&] { udalost([&] { prikaz(); }); });
}

void Hra::napis(std::string_view text) {
    if (okno.Edit1.readOnly) return;
    udalost([&] {
        std::string t = opravUtf8(text);
        if (t == okno.Edit1.text) return;
        // Text typed after text: only the last one matters.
        if (hloubka_ == 0 && !denik_.zaznamy.empty() && denik_.zaznamy.back().druh == Zaznam::Druh::text) {
            denik_.zaznamy.back().text = t;
            ++revizeDeniku_;
            okno.Edit1.text = std::move(t);
            return;
        }
        zaznamenej(zaznamDruhu(Zaznam::Druh::text, t), [&] { okno.Edit1.text = std::move(t); });
    });
}

namespace {

// Each menu item: its handler, and the switch of the window model that enables it (none for
// the items that are always enabled).
struct MenuRadek {
    Polozka polozka;
    void (Hra::*akce)();
    bool Okno::*povoleno;
};
constexpr MenuRadek menuRadky[] = {
    {Polozka::Novhra1, &Hra::Novhra1Click, &Okno::Novhra1},
    {Polozka::Nastuloenouhru1, &Hra::Nastuloenouhru1Click, nullptr},
    {Polozka::Uloitstvajchru1, &Hra::Uloitstvajchru1Click, &Okno::Uloitstvajchru1},
    {Polozka::Konec1, &Hra::Konec1Click, nullptr},
    {Polozka::napov, &Hra::napovClick, nullptr},
    {Polozka::About1, &Hra::About1Click, nullptr},
    {Polozka::Pbh1, &Hra::Pbh1Click, nullptr},
    {Polozka::Pkazy1, &Hra::Pkazy1Click, nullptr},
};

// The rows stand in the order of `Polozka`, one for each item, so that an item finds its row
// by its value.
constexpr bool vPoradi() {
    for (std::size_t i = 0; i < std::size(menuRadky); ++i)
        if (static_cast<std::size_t>(menuRadky[i].polozka) != i) return false;
    return static_cast<std::size_t>(Polozka::Pkazy1) + 1 == std::size(menuRadky);
}
static_assert(vPoradi());

const MenuRadek& menuRadek(Polozka p) { return menuRadky[static_cast<std::size_t>(p)]; }

}  // namespace

bool Hra::povoleno(Polozka polozka) const {
    const MenuRadek& r = menuRadek(polozka);
    return !r.povoleno || okno.*r.povoleno;
}

void Hra::menu(Polozka polozka) {
    if (!povoleno(polozka)) return;
    zaznamenej(zaznamDruhu(Zaznam::Druh::menu, {}, polozka), [&] { udalost([&] {
        (this->*menuRadek(polozka).akce)();
    }); });
}

// --- The journal -------------------------------------------------------------------------

namespace {

// What the player can see of the game, to tell an event that changed nothing.
struct Otisk {
    Stav stav;
    std::uint32_t semeno;
    std::array<Revize, 6> pane;
    CommandLine Edit1;
    bool vlevo, Novhra1, Uloitstvajchru1, posledni;
    bool operator==(const Otisk&) const = default;
};

Otisk otisk(const Hra& h) {
    const Okno& o = h.okno;
    return {h.stav,
            h.semeno,
            {o.Memo1.revize(), o.Memo2.revize(), o.Memo3.revize(), o.Memo4.revize(), o.Memo5.revize(),
             o.Memo6.revize()},
            o.Edit1,
            o.Memo4VlevoZarovnano,
            o.Novhra1,
            o.Uloitstvajchru1,
            h.posledniOtevreno()};
}

}  // namespace

template <class F> void Hra::zaznamenej(Zaznam z, F&& f) {
    // An event inside another one is part of it (none of the front ends makes one).
    if (hloubka_ > 0) {
        f();
        return;
    }
    if (denik_.zaznamy.empty() && !prehravane_) denik_.semeno = semeno;
    const Otisk pred = otisk(*this);
    odpovedi_.clear();
    ++hloubka_;
    try {
        f();
    } catch (...) {
        --hloubka_;
        throw;
    }
    --hloubka_;
    z.odpovedi = std::move(odpovedi_);
    odpovedi_.clear();
    z.zmena = !(otisk(*this) == pred);
    denik_.zaznamy.push_back(std::move(z));
    ++revizeDeniku_;
}

const Odpoved* Hra::odpovedDeniku(std::initializer_list<Odpoved::Druh> druhy) {
    if (!prehravane_ || prehranych_ >= prehravane_->size()) {
        nesedi_ = true;
        return nullptr;
    }
    const Odpoved& o = (*prehravane_)[prehranych_++];
    for (const Odpoved::Druh d : druhy)
        if (o.druh == d) return &o;
    nesedi_ = true;
    return nullptr;
}

bool Hra::zeptej(std::string_view text) {
    bool ano = false;
    if (prehravane_) {
        host_->otazka(text);
        const Odpoved* o = odpovedDeniku({Odpoved::Druh::ano, Odpoved::Druh::ne});
        ano = o && o->druh == Odpoved::Druh::ano;
    } else {
        ano = host_->otazka(text);
    }
    odpovedi_.push_back({ano ? Odpoved::Druh::ano : Odpoved::Druh::ne, {}});
    return ano;
}

void Hra::novyBeh(std::uint32_t seme) {
    vychozi();
    semeno = seme;
    denik_ = Denik{seme, {}};
    ++revizeDeniku_;
}

bool Hra::prehrajUdalost(const Zaznam& z, Host& pozorovatel) {
    Host* const zivy = host_;
    host_ = &pozorovatel;
    nesedi_ = false;
    prehravane_ = &z.odpovedi;
    prehranych_ = 0;
    const std::size_t pred = denik_.zaznamy.size();
    switch (z.druh) {
        case Zaznam::Druh::aktivace: aktivace(); break;
        case Zaznam::Druh::text: napis(z.text); break;
        case Zaznam::Druh::enter: Edit1KeyPress(U'\r'); break;
        case Zaznam::Druh::menu: menu(z.polozka); break;
    }
    if (prehranych_ != z.odpovedi.size()) nesedi_ = true;
    // The event must have been taken as recorded: one new entry, equal to it.
    if (denik_.zaznamy.size() != pred + 1 || !(denik_.zaznamy.back() == z)) nesedi_ = true;
    prehravane_ = nullptr;
    host_ = zivy;
    return !nesedi_;
}

bool Hra::prehraj(const Denik& denik, Host& pozorovatel) {
    novyBeh(denik.semeno);
    for (const Zaznam& z : denik.zaznamy)
        if (!prehrajUdalost(z, pozorovatel)) return false;
    return true;
}

bool Hra::obnov(const Denik& denik) {
    std::array<Pane*, 6> pane = {&okno.Memo1, &okno.Memo2, &okno.Memo3, &okno.Memo4, &okno.Memo5, &okno.Memo6};
    std::array<std::uint64_t, 6> smazani{};
    for (std::size_t i = 0; i < pane.size(); ++i) smazani[i] = pane[i]->smazani;
    TichyHost tichy;
    bool sedi = true;
    const Denik predchozi = denik_;
    if (!prehraj(denik, tichy)) {
        sedi = false;
        prehraj(predchozi, tichy);
    }
    // Past every revision a front end may have drawn, so that each pane is drawn whole.
    for (std::size_t i = 0; i < pane.size(); ++i) pane[i]->smazani += smazani[i] + 1;
    return sedi;
}

bool Hra::zpet() {
    const auto& z = denik_.zaznamy;
    std::size_t k = z.size();
    while (k > 0 && !Denik::prikaz(z[k - 1])) --k;
    if (k == 0) return false;
    --k;
    while (k > 0 && z[k - 1].druh == Zaznam::Druh::text) --k;
    obnov(Denik{denik_.semeno, {z.begin(), z.begin() + static_cast<std::ptrdiff_t>(k)}});
    return true;
}

}  // namespace kravalon
