#include "ui/text/obrazovka.h"

#include <algorithm>
#include <array>
#include <new>

#include "game/chyba.h"
#include "game/texty.h"
#include "ui/popis_okna.h"
#include "ui/text/terminal.h"
#include "ui/text/zalomeni.h"

namespace kravalon {
namespace {

constexpr int nejmensiSirka = 80, nejmensiVyska = 24;
constexpr std::u32string_view maly = U"Zvětši terminál aspoň na 80 × 24 znaků (F10 hru ukončí).";

// A text of the chrome table as the screen draws it.
std::u32string text(std::string_view jmeno) { return znaky(popis::hlavni(jmeno).text); }
std::u32string z(std::string_view t) { return znaky(t); }
// The status bar's first panel after the end: what the keys can still do.
constexpr std::u32string_view poKonciHry = U"Hra skončila. F3 ukáže uloženou hru, F10 ukončí program.";

const std::u32string& vyzvaRadku() {
    static const std::u32string v = text(popis::vyzva) + U" ";
    return v;
}

// The drop-down's x position of each menu of the bar: " Akce  Další".
int xMenu(std::size_t m) {
    int x = 1;
    for (std::size_t i = 0; i < m; ++i) x += static_cast<int>(znaky(popis::nabidky[i].text()).size()) + 2;
    return x;
}

std::u32string mezery(std::size_t n) { return std::u32string(n, U' '); }

bool ctrl(const Klavesa& k, char pismeno) {
    return k.druh == Klavesa::psani && k.znak == static_cast<char32_t>(pismeno - 'a' + 1);
}

// The menu that Alt and its marked letter opens, in either case; -1 for none.
int altMenu(const Klavesa& k) {
    if (k.druh != Klavesa::alt) return -1;
    for (std::size_t i = 0; i < popis::nabidky.size(); ++i) {
        const char32_t a = static_cast<unsigned char>(popis::nabidky[i].alt());
        if (k.znak == a || k.znak == a + (U'a' - U'A')) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

namespace {

// An item's rows, centred in the width as one block: the rows after the first one indented.
std::vector<std::u32string> polozka(std::u32string_view text, int w) {
    while (!text.empty() && text.back() == U' ') text.remove_suffix(1);
    std::vector<std::u32string> rady = zalom(text, w);
    if (rady.size() > 1) rady = zalom(text, std::max(1, w - 1));
    std::size_t blok = 0;
    for (std::size_t i = 0; i < rady.size(); ++i) blok = std::max(blok, rady[i].size() + (i > 0 ? 1 : 0));
    const std::size_t vlevo = (static_cast<std::size_t>(std::max(w, 0)) - std::min(blok, static_cast<std::size_t>(std::max(w, 0)))) / 2;
    for (std::size_t i = 0; i < rady.size(); ++i) rady[i].insert(0, vlevo + (i > 0 ? 1 : 0), U' ');
    return rady;
}

}  // namespace

bool Obrazovka::Zalomeny::obnov(const Pane& pane, int w) {
    const Zmena z = sledovani.zmena(pane);
    if (w == sirka && !z) return false;
    std::size_t od = z.od;
    if (w != sirka || z.druh == Zmena::cela || proza) {
        rady.clear();
        zacatky.clear();
        od = 0;
        prvni = 0;
        sirka = w;
    }
    if (proza) {
        std::vector<std::u32string> radky;
        for (const std::string& r : pane.radky) radky.push_back(znaky(r));
        for (const std::u32string& r : odstavce(radky, w))
            for (std::u32string& kus : zalom(r, w)) rady.push_back(std::move(kus));
        return true;
    }
    for (std::size_t i = od; i < pane.radky.size(); ++i) {
        zacatky.push_back(rady.size());
        if (polozky) {
            for (std::u32string& kus : polozka(znaky(pane.radky[i]), w)) rady.push_back(std::move(kus));
            continue;
        }
        for (std::u32string& kus : zalom(znaky(pane.radky[i]), w)) rady.push_back(std::move(kus));
    }
    return true;
}

Obrazovka::Obrazovka(Platno& platno, Mista mista) : p_(platno), hra_(*this, std::move(mista)) {
    popis_.proza = true;
    vychody_.polozky = vidis_.polozky = inventar_.polozky = true;
}

int Obrazovka::beh() {
    // Showing the main window activates it: the intro reset.
    volej([&] { hra_.aktivace(); });
    if (!soubory_.denik.empty()) {
        Rozehrana r = ctiRozehranou(soubory_.denik, soubory_.mista);
        hlaseni_ = znaky(r.vada);
        rozehrana_ = std::move(r.denik);
        soubory_.chranit = rozehrana_ || !r.vada.empty();
    }
    soubory_.po(hra_);
    kresli();
    while (!zavreno()) {
        const Klavesa k = p_.klavesa();
        if (k.druh == Klavesa::zadna) break;
        try {
            klavesa(k);
        } catch (const std::bad_alloc&) {
            // Memory that ran out while the screen was drawn: the error box, and play goes on.
            vse_ = true;
            chyba(textChyby("Out of memory"));
        }
    }
    return 0;
}

// The command line's text is the core's before each call, and the screen shows the window
// model after it.
template <class F> void Obrazovka::volej(F&& f) {
    hra_.napis(utf8(radek_));
    const Pane& log = hra_.okno.Memo4;
    const std::uint64_t smazani = log.smazani;
    const std::size_t radku = log.radky.size();
    f();
    // The answer is read from its first line.
    if (log.smazani != smazani) odpoved_ = 0;
    else if (log.radky.size() > radku) odpoved_ = radku;
    std::u32string novy = znaky(hra_.okno.Edit1.text);
    if (novy != radek_) {
        radek_ = std::move(novy);
        kurzor_ = radek_.size();
    }
    // An answer brings the log back to it.
    if (odpoved_ != SIZE_MAX) {
        logZpet_ = 0;
        log_.kreslit = true;
    }
}

void Obrazovka::spustMenu(Polozka p) { volej([&] { hra_.menu(p); }); }

void Obrazovka::poObnoveni() {
    radek_ = znaky(hra_.okno.Edit1.text);
    kurzor_ = radek_.size();
    radekOd_ = 0;
    logZpet_ = 0;
    odpoved_ = SIZE_MAX;
    posledni_ = false;
    if (hra_.posledniOtevreno()) posledni();
    vse_ = true;
}

void Obrazovka::klavesa(const Klavesa& k) {
    if (k.druh != Klavesa::velikost) hlaseni_.clear();
    if (rozehrana_ && hra_.denik().maPrikaz()) rozehrana_.reset();
    if (!r_.male && menu_ < 0 && k.druh == Klavesa::funkce && k.cislo == 7) {
        // Takes back the last command, also the one that ended the game.
        const bool zpet = hra_.zpet();
        hlaseni_ = zpet ? U"Jeden příkaz vzat zpět (F7 vezme zpět další)." : U"Není co vzít zpět.";
        if (zpet) poObnoveni();
    } else if (!r_.male && menu_ < 0 && k.druh == Klavesa::funkce && k.cislo == 12 && rozehrana_) {
        const bool ok = hra_.obnov(*rozehrana_);
        rozehrana_.reset();
        soubory_.chranit = false;
        hlaseni_ = ok ? U"Pokračuješ v rozehrané hře." : znaky(textVady(VadaDeniku::poskozeny));
        poObnoveni();
    } else if (k.druh == Klavesa::velikost) {
        vse_ = true;
    } else if (ctrl(k, 'l')) {
        p_.prekresli();
        vse_ = true;
    } else if ((k.druh == Klavesa::funkce && k.cislo == 10) || ctrl(k, 'c')) {
        menu_ = -1;
        vse_ = true;
        spustMenu(Polozka::Konec1);
    } else if (r_.male) {
        // Nothing else until the terminal is big enough to show what a key does.
    } else if (posledni_) {
        if (k.druh == Klavesa::enter || k.druh == Klavesa::escape) {
            // The main window takes the focus back from the final window.
            posledni_ = false;
            vse_ = true;
            volej([&] { hra_.aktivace(); });
        } else {
            posun(posledniOkno_, k);
        }
    } else if (menu_ >= 0) {
        menuKlavesa(k);
    } else if (k.druh == Klavesa::funkce) {
        // The menu's keys; F10 (Konec) is taken above in every state, F9 opens the menu bar.
        for (const popis::Nabidka& n : popis::nabidky)
            for (const popis::PolozkaMenu& m : n.polozky)
                if (!m.oddelovac() && m.fKlavesa() == k.cislo) spustMenu(m.polozka);
        if (k.cislo == 9) otevriMenu(0);
    } else if (altMenu(k) >= 0) {
        otevriMenu(altMenu(k));
    } else if (k.druh == Klavesa::enter) {
        if (!hra_.okno.Edit1.readOnly) historie_.pridej(utf8(radek_));
        // A command brings the log's newest line back into view.
        if (logZpet_ != 0) {
            logZpet_ = 0;
            log_.kreslit = true;
        }
        volej([&] { hra_.Edit1KeyPress(U'\r'); });
    } else if (k.druh == Klavesa::stranaNahoru || k.druh == Klavesa::stranaDolu) {
        const std::size_t strana = static_cast<std::size_t>(std::max(1, r_.log.h - 1));
        const std::size_t nejvic = log_.rady.size() > static_cast<std::size_t>(r_.log.h)
                                       ? log_.rady.size() - static_cast<std::size_t>(r_.log.h)
                                       : 0;
        logZpet_ = k.druh == Klavesa::stranaNahoru ? std::min(nejvic, logZpet_ + strana)
                                                   : logZpet_ - std::min(logZpet_, strana);
        log_.kreslit = true;  // drawn again at the new place
        odpoved_ = SIZE_MAX;
    } else if (k.druh == Klavesa::tabulator) {
        dalsiStrana();
    } else if (!hra_.okno.Edit1.readOnly) {
        upravy(k);
    }
    soubory_.po(hra_);
    kresli();
}

// The command line edits as the line mode's does; a read-only line takes no key but Enter.
void Obrazovka::upravy(const Klavesa& k) {
    const auto smaz = [&](std::size_t od, std::size_t po) {
        radek_.erase(od, po - od);
        kurzor_ = od;
    };
    if (k.druh == Klavesa::vlevo || ctrl(k, 'b')) {
        if (kurzor_ > 0) --kurzor_;
    } else if (k.druh == Klavesa::vpravo || ctrl(k, 'f')) {
        if (kurzor_ < radek_.size()) ++kurzor_;
    } else if (k.druh == Klavesa::domu || ctrl(k, 'a')) {
        kurzor_ = 0;
    } else if (k.druh == Klavesa::konec || ctrl(k, 'e')) {
        kurzor_ = radek_.size();
    } else if (k.druh == Klavesa::zpet) {
        if (kurzor_ > 0) smaz(kurzor_ - 1, kurzor_);
    } else if (k.druh == Klavesa::smaz || ctrl(k, 'd')) {
        if (kurzor_ < radek_.size()) radek_.erase(kurzor_, 1);
    } else if (ctrl(k, 'k')) {
        radek_.erase(kurzor_);
    } else if (ctrl(k, 'u')) {
        smaz(0, kurzor_);
    } else if (ctrl(k, 'w')) {
        std::size_t od = kurzor_;
        while (od > 0 && radek_[od - 1] == U' ') --od;
        while (od > 0 && radek_[od - 1] != U' ') --od;
        smaz(od, kurzor_);
    } else if (k.druh == Klavesa::nahoru || k.druh == Klavesa::dolu) {
        const auto r = k.druh == Klavesa::nahoru ? historie_.starsi(utf8(radek_)) : historie_.novejsi();
        if (r) {
            radek_ = znaky(*r);
            kurzor_ = radek_.size();
        }
    } else if (k.druh == Klavesa::escape) {
        radek_.clear();
        kurzor_ = 0;
        historie_.znovu();
    } else if (k.druh == Klavesa::psani && k.znak >= 0x20 && k.znak != 0x7F) {
        radek_.insert(kurzor_++, 1, k.znak);
    }
}

// The arrows skip the separators and the items the core has disabled; Konec is always enabled.
void Obrazovka::otevriMenu(int m) {
    menu_ = m;
    polozka_ = -1;
    dalsiPolozka(1);
}

void Obrazovka::dalsiPolozka(int smer) {
    const auto& polozky = popis::nabidky[static_cast<std::size_t>(menu_)].polozky;
    const int n = static_cast<int>(polozky.size());
    for (int i = 0; i < n; ++i) {
        polozka_ = (polozka_ + smer + n) % n;
        const popis::PolozkaMenu& p = polozky[static_cast<std::size_t>(polozka_)];
        if (!p.oddelovac() && hra_.povoleno(p.polozka)) return;
    }
}

void Obrazovka::menuKlavesa(const Klavesa& k) {
    const auto& polozky = popis::nabidky[static_cast<std::size_t>(menu_)].polozky;
    vse_ = true;  // the drop-down covers the panes
    if (k.druh == Klavesa::escape || (k.druh == Klavesa::funkce && k.cislo == 9)) {
        menu_ = -1;
    } else if (k.druh == Klavesa::vlevo || k.druh == Klavesa::vpravo || k.druh == Klavesa::tabulator) {
        otevriMenu((menu_ + 1) % static_cast<int>(popis::nabidky.size()));
    } else if (altMenu(k) >= 0) {
        otevriMenu(altMenu(k));
    } else if (k.druh == Klavesa::nahoru) {
        dalsiPolozka(-1);
    } else if (k.druh == Klavesa::dolu) {
        dalsiPolozka(1);
    } else if (k.druh == Klavesa::enter) {
        const Polozka p = polozky[static_cast<std::size_t>(polozka_)].polozka;
        menu_ = -1;
        // A disabled item does nothing; the core knows which are.
        spustMenu(p);
    }
}

// --- Layout ------------------------------------------------------------------------------

void Obrazovka::rozloz() {
    Rozlozeni r;
    r.w = p_.sirka();
    r.h = p_.vyska();
    r.male = r.w < nejmensiSirka || r.h < nejmensiVyska;
    if (r.male) {
        r_ = r;
        return;
    }
    // The description takes the rows its text needs, within a third and the most that leaves
    // the lower panes nine rows.
    popis_.obnov(hra_.okno.Memo1, r.w - 2);
    const int dole = 3;  // the command line and the status bar below, the menu bar above
    const int vyskaPopisu =
        std::clamp(static_cast<int>(popis_.rady.size()) + 2, (r.h - dole) / 3, r.h - dole - 9);
    r.popisRam = {1, 0, vyskaPopisu, r.w};
    const int y0 = 1 + vyskaPopisu;
    const int ye = r.h - 3;  // the advert's row, the lowest of the lower panes
    const int n = ye - y0 + 1;
    const int L = std::max(30, r.w * 36 / 100);  // the longest advert fits
    const int R = std::max(18, r.w * 22 / 100);
    const int M = r.w - L - R;
    r.logRam = {y0, 0, n - 1, L};
    r.reklama = {ye, 0, 1, L};
    const int sirkaVychodu = 10;
    const int hv = std::max(5, n / 2);
    r.vychodyRam = {y0, L, hv, sirkaVychodu};
    r.vidisRam = {y0, L + sirkaVychodu, hv, M - sirkaVychodu};
    r.inventarRam = {y0, L + M, n, R};
    // The maker's line and the school's panel under VIDÍŠ, each where it fits whole.
    if (y0 + hv <= ye && M >= static_cast<int>(text(popis::firma).size())) r.firmaY = y0 + hv;
    if (y0 + hv + 6 <= ye) r.skolaRam = {y0 + hv + 1, L, 6, M};
    const auto vnitrek = [](const Obdelnik& o) { return Obdelnik{o.y + 1, o.x + 1, o.h - 2, o.w - 2}; };
    r.popis = vnitrek(r.popisRam);
    r.log = vnitrek(r.logRam);
    r.vychody = vnitrek(r.vychodyRam);
    r.vidis = vnitrek(r.vidisRam);
    r.inventar = vnitrek(r.inventarRam);
    r.skola = vnitrek(r.skolaRam);
    r_ = r;
}

// --- Drawing -----------------------------------------------------------------------------

void Obrazovka::kresliRadky(const Obdelnik& r, const std::vector<std::u32string>& rady, std::size_t od, Barva b,
                            bool stred) {
    const auto w = static_cast<std::size_t>(std::max(0, r.w));
    std::u32string rada;
    for (int i = 0; i < r.h; ++i) {
        const std::size_t j = od + static_cast<std::size_t>(i);
        std::u32string_view text = j < rady.size() ? std::u32string_view(rady[j]) : std::u32string_view();
        if (text.size() > w) text = text.substr(0, w);
        // A centred line is centred without the blanks it ends in.
        if (stred)
            while (!text.empty() && text.back() == U' ') text.remove_suffix(1);
        const std::size_t vlevo = stred ? (w - text.size()) / 2 : 0;
        rada.assign(vlevo, U' ');
        rada += text;
        rada.append(w - rada.size(), U' ');
        p_.pis(r.y + i, r.x, rada, b);
    }
}

// A pane's rows in its rectangle. The log shows its newest rows, less what it is scrolled back,
// or the last answer from its first line; another pane longer than its rectangle shows a page
// from `od`. The frame's lower edge marks what lies above and below (the advert line shows its
// first row only).
void Obrazovka::kresliPane(Zalomeny& z, const Pane& p, const Obdelnik& r, Barva b, bool stred, bool odKonce) {
    if (r.h <= 0 || r.w <= 0) return;
    if (!z.obnov(p, r.w) && !vse_ && !z.kreslit) return;
    z.kreslit = false;
    const auto h = static_cast<std::size_t>(r.h);
    const std::size_t nejvic = z.rady.size() > h ? z.rady.size() - h : 0;
    const Obdelnik ram{r.y - 1, r.x - 1, r.h + 2, r.w + 2};
    if (odKonce) {
        if (odpoved_ != SIZE_MAX) {
            const std::size_t prvni = odpoved_ < z.zacatky.size() ? z.zacatky[odpoved_] : z.rady.size();
            logZpet_ = prvni < nejvic ? nejvic - prvni : 0;
            odpoved_ = SIZE_MAX;
        }
        const std::size_t od = nejvic - std::min(logZpet_, nejvic);
        kresliRadky(r, z.rady, od, b, stred);
        kresliZnacky(ram, od > 0, od < nejvic, U"PgUp PgDn", b);
        return;
    }
    if (&z == &reklama_) {
        kresliRadky(r, z.rady, 0, b, stred);
        return;
    }
    // Whole pages, the last one as far as the rows go.
    z.prvni = z.rady.size() > h ? std::min(z.prvni, (z.rady.size() - 1) / h * h) : 0;
    kresliRadky(r, z.rady, z.prvni, b, stred);
    kresliZnacky(ram, z.prvni > 0, z.prvni + h < z.rady.size(), U"Tab", b == Barva::popis ? Barva::popis : Barva::zakladni);
}

void Obrazovka::kresliZnacky(const Obdelnik& ram, bool nahore, bool dole, std::u32string_view klavesy, Barva b) {
    if (ram.w < 2) return;
    std::u32string hrana = U"└" + std::u32string(static_cast<std::size_t>(ram.w - 2), U'─') + U"┘";
    if (nahore || dole) {
        std::u32string t = U" ";
        if (nahore) t += U"↑";
        if (dole) t += U"↓";
        t += U" " + std::u32string(klavesy) + U" ";
        if (t.size() + 2 <= hrana.size()) hrana.replace(hrana.size() - 1 - t.size(), t.size(), t);
    }
    p_.pis(ram.y + ram.h - 1, ram.x, hrana, b);
}

// Tab: each pane that holds more than it shows goes on to its next page, after its last back
// to the first.
void Obrazovka::dalsiStrana() {
    const std::pair<Zalomeny*, const Obdelnik*> panely[] = {
        {&popis_, &r_.popis}, {&vychody_, &r_.vychody}, {&vidis_, &r_.vidis}, {&inventar_, &r_.inventar}};
    for (auto [z, r] : panely) {
        const auto h = static_cast<std::size_t>(std::max(1, r->h));
        if (z->rady.size() <= h) continue;
        z->prvni = z->prvni + h >= z->rady.size() ? 0 : z->prvni + h;
    }
    vse_ = true;
}

void Obrazovka::kresliRam(const Obdelnik& r, std::u32string_view nadpis, Barva ram, Barva titulek) {
    if (r.h < 2 || r.w < 2) return;
    const auto vnitrni = static_cast<std::size_t>(r.w - 2);
    p_.pis(r.y, r.x, U"┌" + std::u32string(vnitrni, U'─') + U"┐", ram);
    for (int i = 1; i < r.h - 1; ++i) {
        p_.pis(r.y + i, r.x, U"│", ram);
        p_.pis(r.y + i, r.x + r.w - 1, U"│", ram);
    }
    p_.pis(r.y + r.h - 1, r.x, U"└" + std::u32string(vnitrni, U'─') + U"┘", ram);
    if (!nadpis.empty()) {
        std::u32string t = U" " + std::u32string(nadpis) + U" ";
        if (t.size() > vnitrni) t.resize(vnitrni);
        p_.pis(r.y, r.x + 1 + static_cast<int>((vnitrni - t.size()) / 2), t, titulek);
    }
}

void Obrazovka::kresliVse() {
    const Rozlozeni& r = r_;
    for (int y = 0; y < r.h; ++y) p_.pis(y, 0, mezery(static_cast<std::size_t>(r.w)), Barva::zakladni);
    if (r.male) {
        kresliRadky({0, 0, r.h, r.w}, zalom(maly, r.w), 0, Barva::zakladni, false);
        return;
    }
    kresliRam(r.popisRam, {}, Barva::popis, Barva::popis);
    kresliRam(r.logRam, {}, Barva::log, Barva::log);
    kresliRam(r.vychodyRam, {}, Barva::zakladni, Barva::zakladni);
    kresliRam(r.vidisRam, text(popis::nadpisVidis), Barva::zakladni, Barva::nadpis);
    kresliRam(r.inventarRam, text(popis::nadpisInventar), Barva::zakladni, Barva::nadpis);
    if (r.firmaY >= 0) {
        kresliRadky({r.firmaY, r.vychodyRam.x, 1, r.vychodyRam.w + r.vidisRam.w},
                    {text(popis::firma)}, 0, Barva::firma, true);
    }
    if (r.skolaRam.h > 0) {
        kresliRam(r.skolaRam, {}, Barva::zakladni, Barva::zakladni);
        std::vector<std::u32string> skola;
        for (const std::string_view jmeno : popis::skola) skola.push_back(text(jmeno));
        kresliRadky(r.skola, skola, 0, Barva::zakladni, true);
    }
    // The status bar's three panels; the middle one only where it fits whole.
    // After the end the first panel says what the keys can still do.
    const bool poKonci = hra_.okno.Edit1.readOnly;
    std::u32string stav = U" " + (poKonci ? std::u32string(poKonciHry) : text(popis::stavovyRadek[0]));
    const std::u32string stav2 = text(popis::stavovyRadek[1]);
    const std::u32string verze = text(popis::stavovyRadek[2]) + U" ";
    const std::size_t w = static_cast<std::size_t>(r.w);
    if (stav.size() + stav2.size() + verze.size() + 6 <= w) stav += U"  │  " + stav2;
    stav.append(w - stav.size() - verze.size(), U' ');
    stav += verze;
    // A line of the moment, or the offer of the last run's game, in place of the panels.
    const std::u32string zprava = zpravaStavu();
    if (!zprava.empty()) {
        // In place of the first two panels; the version stays where it fits beside it.
        stav = U" " + zprava;
        const bool sVerzi = stav.size() + verze.size() + 2 <= w;
        if (stav.size() > w) stav.resize(w);
        stav.append(w - stav.size() - (sVerzi ? verze.size() : 0), U' ');
        if (sVerzi) stav += verze;
    }
    p_.pis(r.h - 1, 0, stav, Barva::lista);
}

void Obrazovka::kresliMenu() {
    std::u32string lista;
    for (const popis::Nabidka& n : popis::nabidky) lista += (lista.empty() ? U" " : U"  ") + znaky(n.text());
    const std::u32string nazev = z(popis::nadpisHlavniho) + U" ";
    lista.append(static_cast<std::size_t>(r_.w) - lista.size() - nazev.size(), U' ');
    lista += nazev;
    p_.pis(0, 0, lista, Barva::lista);
    if (menu_ < 0) return;
    const auto m = static_cast<std::size_t>(menu_);
    p_.pis(0, xMenu(m) - 1, U" " + znaky(popis::nabidky[m].text()) + U" ", Barva::listaVybrana);
    // The drop-down: each item with its key on the right, greyed when the core disables it.
    const auto& polozky = popis::nabidky[m].polozky;
    const int x = xMenu(m);
    const std::size_t sirka = 30;
    p_.pis(1, x - 1, U"┌" + std::u32string(sirka, U'─') + U"┐", Barva::lista);
    int y = 2;
    for (std::size_t i = 0; i < polozky.size(); ++i, ++y) {
        const popis::PolozkaMenu& pm = polozky[i];
        if (pm.oddelovac()) {
            p_.pis(y, x - 1, U"├" + std::u32string(sirka, U'─') + U"┤", Barva::lista);
            continue;
        }
        const std::u32string klavesa = z(pm.klavesa);
        std::u32string t = U" " + z(pm.text);
        t.append(sirka - t.size() - klavesa.size() - 1, U' ');
        t += klavesa + U" ";
        const Barva b = static_cast<int>(i) == polozka_ ? Barva::listaVybrana
                        : hra_.povoleno(pm.polozka)     ? Barva::lista
                                                        : Barva::listaSeda;
        p_.pis(y, x - 1, U"│", Barva::lista);
        p_.pis(y, x, t, b);
        p_.pis(y, x + static_cast<int>(sirka), U"│", Barva::lista);
    }
    p_.pis(y, x - 1, U"└" + std::u32string(sirka, U'─') + U"┘", Barva::lista);
}

void Obrazovka::kresliPrikaz() {
    const int y = r_.h - 2;
    const std::u32string& vyzva = vyzvaRadku();
    // In columns: a wide character takes two, a joining one none.
    const int w = r_.w - sirkaTextu(vyzva) - 1;
    const auto sloupce = [&](std::size_t od, std::size_t po) {
        return sirkaTextu(std::u32string_view(radek_).substr(od, po - od));
    };
    const int podKurzorem = kurzor_ < radek_.size() ? std::max(1, sirkaZnaku(radek_[kurzor_])) : 1;
    // The part of the line around the cursor that fits, the cursor's own column with it.
    if (radekOd_ > radek_.size()) radekOd_ = 0;
    if (kurzor_ < radekOd_) radekOd_ = kurzor_;
    while (radekOd_ < kurzor_ && sloupce(radekOd_, kurzor_) + podKurzorem > w) ++radekOd_;
    std::size_t po = radekOd_;
    int sirka = 0;
    while (po < radek_.size() && sirka + sirkaZnaku(radek_[po]) <= w) sirka += sirkaZnaku(radek_[po++]);
    std::u32string rada(vyzva);
    rada += std::u32string_view(radek_).substr(radekOd_, po - radekOd_);
    rada.append(static_cast<std::size_t>(std::max(0, r_.w - sirkaTextu(rada))), U' ');
    p_.pis(y, 0, rada, Barva::zakladni);
    p_.kurzor(y, sirkaTextu(vyzva) + sloupce(radekOd_, kurzor_));
}

void Obrazovka::kresliPrekryv(Prekryv& o) {
    // As wide as its longest row, the caption or the buttons, within the screen.
    std::size_t tlacitka = 0;
    for (const auto& t : o.tlacitka) tlacitka += t.size() + 6;
    std::size_t nejdelsi = std::max(o.nadpis.size() + 4, tlacitka);
    for (const auto& r : o.radky) nejdelsi = std::max(nejdelsi, r.size());
    // The help as wide as the screen lets it, up to a comfortable line.
    const int cw = o.dokument ? std::min(r_.w - 6, 100) : std::min(static_cast<int>(nejdelsi), r_.w - 6);
    std::vector<Sazba> rady;
    if (o.dokument) {
        rady = sazba(*o.dokument, cw);
    } else {
        for (const auto& r : vety(o.radky, cw))
            for (auto& kus : zalom(r, cw)) {
                const std::size_t n = kus.size();
                rady.push_back({std::move(kus), std::vector<bool>(n, false), o.stred});
            }
    }
    const int dole = o.tlacitka.empty() ? 0 : 2;
    const int h = std::min(static_cast<int>(rady.size()) + 2 + dole, r_.h - 2);
    const int w = cw + 4;
    const Obdelnik ram{(r_.h - h) / 2, (r_.w - w) / 2, h, w};
    const int viditelne = std::max(0, h - 2 - dole);
    const std::size_t nejvic = rady.size() > static_cast<std::size_t>(viditelne) ? rady.size() - viditelne : 0;
    o.od = std::min(o.od, nejvic);
    kresliRam(ram, o.nadpis, Barva::okno, Barva::oknoNadpis);
    kresliRadky({ram.y + 1, ram.x + 1, viditelne, w - 2}, {}, 0, Barva::okno, false);
    kresliSazbu({ram.y + 1, ram.x + 2, viditelne, cw}, rady, o.od);
    // A window without a button of its own says how it closes.
    if (!dole) {
        const std::u32string_view zavri = U" Enter nebo Esc zavře ";
        if (static_cast<int>(zavri.size()) + 4 <= w)
            p_.pis(ram.y + h - 1, ram.x + (w - static_cast<int>(zavri.size())) / 2, zavri, Barva::okno);
    }
    if (o.od > 0) p_.pis(ram.y + 1, ram.x + w - 1, U"↑", Barva::okno);
    if (o.od < nejvic) p_.pis(ram.y + h - 2 - dole, ram.x + w - 1, U"↓", Barva::okno);
    if (dole) {
        const int y = ram.y + h - 2;
        kresliRadky({y - 1, ram.x + 1, 2, w - 2}, {}, 0, Barva::okno, false);
        int x = ram.x + (w - static_cast<int>(tlacitka)) / 2 + 1;
        for (std::size_t i = 0; i < o.tlacitka.size(); ++i) {
            const std::u32string t = U"[ " + o.tlacitka[i] + U" ]";
            p_.pis(y, x, t, static_cast<int>(i) == o.vybrane ? Barva::tlacitko : Barva::okno);
            x += static_cast<int>(t.size()) + 2;
        }
    }
    p_.kurzor(-1, 0);
}

// Rows of a box from `od` on, each centred or not as it says, its bold runs bold.
void Obrazovka::kresliSazbu(const Obdelnik& r, const std::vector<Sazba>& rady, std::size_t od) {
    const auto w = static_cast<std::size_t>(std::max(0, r.w));
    std::u32string rada;
    for (int i = 0; i < r.h; ++i) {
        const std::size_t j = od + static_cast<std::size_t>(i);
        if (j >= rady.size()) {
            p_.pis(r.y + i, r.x, mezery(w), Barva::okno);
            continue;
        }
        const Sazba& s = rady[j];
        std::size_t n = std::min(s.text.size(), w);
        if (s.stred)
            while (n > 0 && s.text[n - 1] == U' ') --n;
        const std::size_t vlevo = s.stred ? (w - n) / 2 : 0;
        rada.assign(vlevo, U' ');
        rada.append(s.text, 0, n);
        rada.append(w - rada.size(), U' ');
        p_.pis(r.y + i, r.x, rada, Barva::okno);
        for (std::size_t k = 0; k < n;) {
            if (k >= s.tucne.size() || !s.tucne[k]) {
                ++k;
                continue;
            }
            std::size_t konec = k;
            while (konec < n && konec < s.tucne.size() && s.tucne[konec]) ++konec;
            p_.pis(r.y + i, r.x + static_cast<int>(vlevo + k), std::u32string_view(s.text).substr(k, konec - k),
                   Barva::oknoTucne);
            k = konec;
        }
    }
}

std::u32string Obrazovka::zpravaStavu() const {
    if (!hlaseni_.empty()) return hlaseni_;
    if (rozehrana_) return U"F12 obnoví rozehranou hru z minula.";
    return {};
}

void Obrazovka::kresli() {
    if (zpravaStavu() != zpravaNakreslena_) {
        zpravaNakreslena_ = zpravaStavu();
        vse_ = true;
    }
    if (vse_ || r_.w != p_.sirka() || r_.h != p_.vyska()) {
        vse_ = true;
        rozloz();
    } else if (!r_.male && popis_.obnov(hra_.okno.Memo1, r_.w - 2)) {
        // A description of another length moves the panes below it.
        const Rozlozeni bylo = r_;
        rozloz();
        if (r_.popisRam.h != bylo.popisRam.h) vse_ = true;
        popis_.sirka = -1;
    }
    if (vse_) kresliVse();
    if (!r_.male) {
        const Okno& o = hra_.okno;
        kresliPane(popis_, o.Memo1, r_.popis, Barva::popis, false, false);
        kresliPane(log_, o.Memo4, r_.log, Barva::log, !o.Memo4VlevoZarovnano, true);
        kresliPane(reklama_, o.Memo6, r_.reklama, Barva::reklama, true, false);
        kresliPane(vychody_, o.Memo5, r_.vychody, Barva::vychody, false, false);
        kresliPane(vidis_, o.Memo2, r_.vidis, Barva::zakladni, false, false);
        kresliPane(inventar_, o.Memo3, r_.inventar, Barva::zakladni, false, false);
        kresliMenu();
        kresliPrikaz();
        if (menu_ >= 0) p_.kurzor(-1, 0);
        if (posledni_) kresliPrekryv(posledniOkno_);
    } else {
        p_.kurzor(-1, 0);
    }
    for (Prekryv* o : modalniOkna_) kresliPrekryv(*o);
    vse_ = false;
    p_.ukaz();
}

// --- Boxes and windows -------------------------------------------------------------------

// Scrolls a window that is longer than the screen; true when the key was one for that.
bool Obrazovka::posun(Prekryv& o, const Klavesa& k) {
    const std::size_t strana = static_cast<std::size_t>(std::max(1, r_.h / 2));
    switch (k.druh) {
        case Klavesa::nahoru: o.od -= std::min<std::size_t>(o.od, 1); return true;
        case Klavesa::dolu: ++o.od; return true;
        case Klavesa::stranaNahoru: o.od -= std::min(o.od, strana); return true;
        case Klavesa::stranaDolu: o.od += strana; return true;
        case Klavesa::domu: o.od = 0; return true;
        case Klavesa::konec: o.od = SIZE_MAX / 2; return true;
        default: return false;
    }
}

template <class F> bool Obrazovka::modalni(Prekryv& o, F&& naKlavesu) {
    modalniOkna_.push_back(&o);
    bool hotovo = false;
    for (;;) {
        kresli();
        const Klavesa k = p_.klavesa();
        if (k.druh == Klavesa::zadna) {
            vstupPryc_ = true;
            break;
        }
        if (k.druh == Klavesa::velikost) {
            vse_ = true;
            continue;
        }
        if (ctrl(k, 'l')) {
            p_.prekresli();
            vse_ = true;
            continue;
        }
        if (naKlavesu(k)) {
            hotovo = true;
            break;
        }
    }
    modalniOkna_.pop_back();
    vse_ = true;  // what the box covered
    return hotovo;
}

bool Obrazovka::otazka(std::string_view text) {
    Prekryv o{z(popis::nadpisOtazky), {znaky(text)}, true, {z(popis::ano), z(popis::ne)}, 0, 0, {}};
    bool ano = false;
    modalni(o, [&](const Klavesa& k) {
        const char32_t z = k.druh == Klavesa::psani ? k.znak : 0;
        if (z == U'a' || z == U'A' || z == U'y' || z == U'Y') {
            ano = true;
            return true;
        }
        if (z == U'n' || z == U'N' || k.druh == Klavesa::escape || ctrl(k, 'c')) {
            ano = false;
            return true;
        }
        if (k.druh == Klavesa::enter || z == U' ') {
            ano = o.vybrane == 0;
            return true;
        }
        if (k.druh == Klavesa::vlevo || k.druh == Klavesa::vpravo || k.druh == Klavesa::tabulator)
            o.vybrane = 1 - o.vybrane;
        return false;
    });
    return ano;
}

void Obrazovka::chyba(std::string_view zprava) {
    Prekryv o{z(popis::nadpisChyby), {znaky(zprava)}, true, {z(popis::ok)}, 0, 0, {}};
    modalni(o, [&](const Klavesa& k) {
        return k.druh == Klavesa::enter || k.druh == Klavesa::escape || (k.druh == Klavesa::psani && k.znak == U' ');
    });
}

void Obrazovka::vedlejsi(Vedlejsi okno) {
    // Each window with the button that closes it in the window; the help has none.
    const std::u32string tlacitko = z(popis::okno(okno).tlacitko);
    Prekryv o;
    if (okno == Vedlejsi::napoveda) {
        // Opening the window reads the help; one that cannot be read has shown the error box.
        auto dokument = hra_.RichEdit1Change();
        if (!dokument) return;
        o.dokument = std::move(*dokument);
    } else {
        const auto radky = radkyOkna(hra_, okno);
        if (!radky) return;
        for (const std::string& r : *radky) o.radky.push_back(znaky(r));
    }
    o.nadpis = znaky(nadpisOkna(okno));
    o.stred = okno != Vedlejsi::napoveda;
    if (!tlacitko.empty()) o.tlacitka.push_back(tlacitko);
    modalni(o, [&](const Klavesa& k) {
        if (k.druh == Klavesa::enter || k.druh == Klavesa::escape) return true;
        posun(o, k);
        return false;
    });
}

void Obrazovka::posledni() {
    posledniOkno_ = Prekryv{};
    posledniOkno_.nadpis = z(popis::posledniOkno().nadpis);
    // The ending, the password and the contest's note apart, as the window shows them: each
    // flows on within itself only.
    const std::vector<std::string> radky = radkyPosledniho();
    for (std::size_t i = 0; i < radky.size(); ++i) {
        if (i == texty::konec.size() || i == texty::konec.size() + 1) posledniOkno_.radky.emplace_back();
        posledniOkno_.radky.push_back(znaky(radky[i]));
    }
    posledniOkno_.stred = true;
    posledni_ = true;
    vse_ = true;
}

void Obrazovka::zavri() { zavreno_ = true; }

}  // namespace kravalon
