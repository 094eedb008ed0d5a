// The web front end's half in C++: the core's Host for a page. Every call from the page runs
// one event of the main window and answers with what changed in the window model, as JSON:
// a pane cleared since the page drew it comes whole, otherwise only its new lines, so a
// command costs the same at any length of the log. The boxes and the modal side windows
// suspend the running event until the page reports them closed (asyncify), so the core runs
// exactly as under a desktop window's nested message loop.
#include <emscripten.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/chyba.h"
#include "game/hra.h"
#include "game/mapa.h"
#include "game/texty.h"
#include "help/rtf.h"
#include "saves/soubory.h"
#include "ui/zaznam_hry.h"
#include "web/json.h"
#include "ui/historie.h"
#include "ui/sledovani.h"

using namespace kravalon;

namespace {

using json::pridejJson;
using json::pridejRadky;

// The help as the page draws it: paragraphs of runs with their format.
std::string dokumentJson(const rtf::Dokument& d) {
    std::string out = "[";
    for (const rtf::Odstavec& o : d.odstavce) {
        if (out.size() > 1) out += ',';
        static constexpr const char* zarovnani[] = {"left", "center", "right", "justify"};
        out += "{\"z\":\"";
        out += zarovnani[static_cast<int>(o.zarovnani)];
        out += '"';
        // Indents in twips, as the help file writes them.
        if (o.odsazeni) out += ",\"li\":" + std::to_string(o.odsazeni);
        if (o.prvniRadek) out += ",\"fi\":" + std::to_string(o.prvniRadek);
        out += ",\"u\":[";
        bool prvni = true;
        for (const rtf::Usek& u : o.useky) {
            if (!prvni) out += ',';
            prvni = false;
            out += "{\"t\":";
            pridejJson(out, u.text);
            if (u.format.tucne) out += ",\"b\":1";
            if (u.format.kurziva) out += ",\"i\":1";
            if (u.format.podtrzeno) out += ",\"p\":1";
            if (u.format.velikost) out += ",\"v\":" + std::to_string(u.format.velikost);
            if (u.format.barva) {
                char barva[8];
                std::snprintf(barva, sizeof barva, "#%02x%02x%02x", u.format.barva->r, u.format.barva->g,
                              u.format.barva->b);
                out += ",\"c\":\"";
                out += barva;
                out += '"';
            }
            out += '}';
        }
        out += "]}";
    }
    out += ']';
    return out;
}

}  // namespace

// What the page does for the core; each returns once the page has done it. The boxes and the
// modal windows return a promise that settles when they close.
#ifdef KRAVALON_PREDKRESLENI
// Built for node at the site's build (prvni_pane): the window's first panes, drawn into the page
// before the core has loaded. A start that would need the page (a box, a window, the slot)
// cannot be drawn ahead: the run says so and the page waits for the core.
namespace {
[[noreturn]] void potrebujeStranku() {
    std::puts("null");
    std::exit(0);
}
}  // namespace
int stranka_otazka(const char*, const char*) { potrebujeStranku(); }
void stranka_chyba(const char*, const char*) { potrebujeStranku(); }
void stranka_vedlejsi(const char*, const char*, const char*) { potrebujeStranku(); }
int stranka_slot_zacni(int) { potrebujeStranku(); }
int stranka_slot_zapis(const char*, int, const char*, int) { potrebujeStranku(); }
void stranka_slot_skonci() { potrebujeStranku(); }
void stranka_posledni(const char*) { potrebujeStranku(); }
void stranka_otevri(const char*) { potrebujeStranku(); }
#else
EM_ASYNC_JS(int, stranka_otazka, (const char* zmeny, const char* text), {
    return await Module.kravalon.otazka(UTF8ToString(zmeny), UTF8ToString(text)) ? 1 : 0;
});
EM_ASYNC_JS(void, stranka_chyba, (const char* zmeny, const char* text), {
    await Module.kravalon.chyba(UTF8ToString(zmeny), UTF8ToString(text));
});
EM_ASYNC_JS(void, stranka_vedlejsi, (const char* zmeny, const char* okno, const char* obsah), {
    await Module.kravalon.vedlejsi(UTF8ToString(zmeny), UTF8ToString(okno), UTF8ToString(obsah));
});
// The slot as the browser keeps it (okno.js): a lock across the site's tabs, the pair read into
// the slot's folder, the pair written through. Each answers a code of the list below.
EM_ASYNC_JS(int, stranka_slot_zacni, (int ulozit), { return await Module.kravalon.slotZacni(!!ulozit); });
EM_ASYNC_JS(int, stranka_slot_zapis, (const char* o, int delkaO, const char* m, int delkaM), {
    return await Module.kravalon.slotZapis(HEAPU8.slice(o, o + delkaO), HEAPU8.slice(m, m + delkaM));
});
EM_JS(void, stranka_slot_skonci, (), { Module.kravalon.slotSkonci(); });
EM_JS(void, stranka_posledni, (const char* zmeny), { Module.kravalon.posledni(UTF8ToString(zmeny)); });
EM_JS(void, stranka_otevri, (const char* okno), { Module.kravalon.otevri(UTF8ToString(okno)); });
#endif

namespace {

class WebHost : public Host {
public:
    WebHost() : hra_(*this) {
        saves::nastavUloziste({&WebHost::slotZacni, &WebHost::slotZapis, &WebHost::slotSkonci});
    }

    // What the browser's answers mean in the error box. Without storage the game plays on,
    // and the player learns where the slot can still go.
    static const char* textSlotu(int kod) {
        switch (kod) {
            case 0: return nullptr;
            case 1: return "Disk full.";
            case 2: return "File access denied.";
            case 4:
                return "Tento prohlížeč uložené hry neuchovává (úložiště je vypnuté nebo zakázané). "
                       "Hru si můžeš stáhnout tlačítkem Stáhnout uloženou hru a příště ji zase nahrát.";
            default: return "I/O error 5.";
        }
    }
    static const char* slotZacni(bool ulozit) { return textSlotu(stranka_slot_zacni(ulozit ? 1 : 0)); }
    static const char* slotZapis(std::string_view o, std::string_view m) {
        return textSlotu(stranka_slot_zapis(o.data(), static_cast<int>(o.size()), m.data(), static_cast<int>(m.size())));
    }
    static void slotSkonci() { stranka_slot_skonci(); }

    // A slot uploaded as two files, which the page has put into `slozka` read to the bounds a
    // load reads to: checked as a load checks it, and a room code that names a room of the
    // game, then saved through the save code, which keeps it. "" or the error box's text.
    std::string nahraj(const std::string& slozka) {
        saves::Pozice p;
        try {
            // The uploaded files are not the kept slot: read without its hooks.
            const saves::Uloziste kept = saves::nastavUloziste({});
            try {
                p = saves::nacti(slozka);
            } catch (...) {
                saves::nastavUloziste(kept);
                throw;
            }
            saves::nastavUloziste(kept);
            if (!najdiMistnost(p.mistnost))
                return "Soubor save_m neobsahuje místnost hry Kravalon: uložená hra zůstává, jak byla.";
            saves::uloz(hra_.mista().ulozeni, p);
        } catch (const saves::Chyba& e) {
            return e.what();
        }
        return "";
    }

    Hra& hra() { return hra_; }

    // Everything the page has not drawn yet; marks it drawn.
    const std::string& zmeny() {
        const Okno& o = hra_.okno;
        const std::array<std::pair<const char*, const Pane*>, 6> pane = {{
            {"Memo1", &o.Memo1}, {"Memo2", &o.Memo2}, {"Memo3", &o.Memo3},
            {"Memo4", &o.Memo4}, {"Memo5", &o.Memo5}, {"Memo6", &o.Memo6},
        }};
        out_ = "{\"pane\":{";
        bool prvni = true;
        for (std::size_t i = 0; i < pane.size(); ++i) {
            const Pane& p = *pane[i].second;
            const Zmena z = vykresleno_[i].zmena(p);
            if (!z) continue;
            if (!prvni) out_ += ',';
            prvni = false;
            out_ += '"';
            out_ += pane[i].first;
            out_ += z.druh == Zmena::cela ? "\":{\"cele\":1,\"radky\":" : "\":{\"radky\":";
            pridejRadky(out_, p.radky, z.od);
            out_ += '}';
        }
        out_ += "},\"Edit1\":";
        pridejJson(out_, o.Edit1.text);
        out_ += ",\"jenCteni\":";
        out_ += o.Edit1.readOnly ? "true" : "false";
        out_ += ",\"vlevo\":";
        out_ += o.Memo4VlevoZarovnano ? "true" : "false";
        out_ += ",\"Novhra1\":";
        out_ += o.Novhra1 ? "true" : "false";
        out_ += ",\"Uloitstvajchru1\":";
        out_ += o.Uloitstvajchru1 ? "true" : "false";
        out_ += ",\"zavreno\":";
        out_ += zavreno_ ? "true" : "false";
        if (obnoveno_) {
            // The game was replaced in place: whether its final window is open now.
            out_ += ",\"obnoveno\":true,\"posledni\":";
            out_ += hra_.posledniOtevreno() ? "true" : "false";
            obnoveno_ = false;
        }
        out_ += '}';
        return out_;
    }

    // The page draws everything again (a fresh page on a running game).
    // The next answer says that the game was replaced (a command taken back, a game continued).
    void obnoveno() {
        obnoveno_ = true;
        vydano_ = 0;
    }
    // What changed in the journal since the last call, for a store that keeps each event apart:
    // {"od":I,"hlavicka":FIRST LINES,"radky":[EVENT LINE, ...]}, the events from index I on
    // (those before I are kept as they were given). Nothing when nothing changed, nor while
    // `chranit` (the last visit's game on offer) and the game has no command yet. Only what a
    // command added is given, so an event costs the same at any length of the game.
    const std::string* denik(bool chranit) {
        if (hra_.revizeDeniku() == revizeDeniku_) return nullptr;
        const Denik& d = hra_.denik();
        if (chranit && !d.maPrikaz()) return nullptr;
        revizeDeniku_ = hra_.revizeDeniku();
        // The journal only grows, but for its last text, which a text typed after it replaces;
        // anything else (a command taken back, a game continued) came through obnoveno().
        std::size_t od = vydano_;
        if (od > d.zaznamy.size() || (od > 0 && !(d.zaznamy[od - 1] == posledniVydany_))) od = od > 0 ? od - 1 : 0;
        if (od > d.zaznamy.size()) od = 0;
        out_ = "{\"od\":" + std::to_string(od) + ",\"hlavicka\":";
        pridejJson(out_, zacatekDeniku(d.semeno));
        out_ += ",\"radky\":[";
        for (std::size_t i = od; i < d.zaznamy.size(); ++i) {
            if (i > od) out_ += ',';
            std::string r = radekDeniku(d.zaznamy[i]);
            r.pop_back();
            pridejJson(out_, r);
        }
        out_ += "]}";
        vydano_ = d.zaznamy.size();
        if (vydano_ > 0) posledniVydany_ = d.zaznamy.back();
        return &out_;
    }
    void zapomen() {
        for (Sledovani& s : vykresleno_) s.zapomen();
    }

    bool otazka(std::string_view text) override {
        const std::string t(text);
        return stranka_otazka(zmeny().c_str(), t.c_str()) != 0;
    }
    void chyba(std::string_view zprava) override {
        const std::string t = textChyby(std::string(zprava));
        stranka_chyba(zmeny().c_str(), t.c_str());
    }
    void vedlejsi(Vedlejsi okno) override {
        const char* jmeno = "about_form";
        std::string obsah = "null";
        switch (okno) {
            case Vedlejsi::napoveda:
                // The window opens, and its activation reads the help: a file that cannot be
                // read shows the error box over the open window, which keeps its text.
                jmeno = "napoveda_form";
                stranka_otevri(jmeno);
                if (const auto dokument = hra_.RichEdit1Change())
                    obsah = "{\"dokument\":" + dokumentJson(*dokument) + "}";
                break;
            case Vedlejsi::pribeh: jmeno = "pribeh_form"; break;
            case Vedlejsi::prikazy: jmeno = "prikazy_form"; break;
            case Vedlejsi::about: jmeno = "about_form"; break;
        }
        stranka_vedlejsi(zmeny().c_str(), jmeno, obsah.c_str());
    }
    void posledni() override { stranka_posledni(zmeny().c_str()); }
    void zavri() override { zavreno_ = true; }

private:
    Hra hra_;
    bool zavreno_ = false;
    bool obnoveno_ = false;
    std::uint64_t revizeDeniku_ = UINT64_MAX;
    std::size_t vydano_ = 0;  // the journal's events given to the page
    Zaznam posledniVydany_;
    std::array<Sledovani, 6> vykresleno_{};
    std::string out_;
};

std::unique_ptr<WebHost> host;
std::string odpoved;
// The commands sent in this page's run, walked with Up and Down as in the window.
Historie historie;

constexpr std::array<Polozka, 8> polozky = {Polozka::Novhra1, Polozka::Nastuloenouhru1,
                                            Polozka::Uloitstvajchru1, Polozka::Konec1,
                                            Polozka::napov,   Polozka::About1,
                                            Polozka::Pbh1,    Polozka::Pkazy1};

// The fixed texts of the side windows and the pictures, as the page fills its windows once.
std::string textyJson() {
    std::string out = "{\"pribeh\":";
    pridejRadky(out, texty::pribeh);
    out += ",\"prikazy\":";
    pridejRadky(out, texty::prikazy);
    out += ",\"about\":";
    pridejRadky(out, texty::about);
    out += ",\"konec\":";
    pridejRadky(out, texty::konec);
    out += ",\"soutez\":";
    pridejRadky(out, texty::soutez);
    const std::pair<const char*, std::string_view> jednotlive[] = {
        {"heslo", texty::heslo},       {"autor", texty::autor},     {"verze", texty::verze},
        {"firma", texty::firma},       {"namet", texty::namet},     {"nametKdo", texty::nametKdo},
        {"scenar", texty::scenar},     {"email", texty::email},     {"web", texty::web},
        {"portal", texty::portal},     {"nashledanou", texty::nashledanou},
        {"nadpisAbout", texty::nadpisAbout},       {"nadpisNapoveda", texty::nadpisNapoveda},
        {"nadpisPosledni", texty::nadpisPosledni}, {"nadpisPribeh", texty::nadpisPribeh},
        {"nadpisPrikazy", texty::nadpisPrikazy},
    };
    for (const auto& [klic, text] : jednotlive) {
        out += ",\"";
        out += klic;
        out += "\":";
        pridejJson(out, text);
    }
    // The pictures where the core keeps them; the site has them at the same paths.
    const std::pair<const char*, Obrazek> obrazky[] = {
        {"znak", Obrazek::znak}, {"ksop", Obrazek::ksop}, {"presents", Obrazek::presents}, {"titul", Obrazek::titul}};
    out += ",\"obrazky\":{";
    for (const auto& [klic, o] : obrazky) {
        if (out.back() != '{') out += ',';
        out += '"';
        out += klic;
        out += "\":";
        pridejJson(out, host->hra().obrazek(o));
    }
    return out + "}}";
}

}  // namespace

extern "C" {

// Creates the game (paths relative to the working directory, as on the desktop) and answers
// with the fixed texts; the page then draws the window with k_zmeny.
EMSCRIPTEN_KEEPALIVE const char* k_start() {
    if (!host) host = std::make_unique<WebHost>();
    host->zapomen();
    odpoved = textyJson();
    return odpoved.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* k_zmeny() { return host->zmeny().c_str(); }

// The two files of an upload, put by the page into `slozka`: "" when they are the slot now,
// otherwise why not (the slot stays as it was).
EMSCRIPTEN_KEEPALIVE const char* k_nahraj(const char* slozka) {
    odpoved = host->nahraj(slozka);
    return odpoved.c_str();
}

// The main window takes the focus: its first showing, or back from the final window.
EMSCRIPTEN_KEEPALIVE const char* k_aktivace() {
    host->hra().aktivace();
    return host->zmeny().c_str();
}

// Enter in the command line, which holds `radek`; a line that can be edited goes to the
// command history.
EMSCRIPTEN_KEEPALIVE const char* k_prikaz(const char* radek) {
    if (!host->hra().okno.Edit1.readOnly) historie.pridej(radek);
    host->hra().napis(radek);
    host->hra().Edit1KeyPress(U'\r');
    return host->zmeny().c_str();
}

// A menu item (its index in the menu's order) by mouse or key, the command line holding `radek`.
EMSCRIPTEN_KEEPALIVE const char* k_menu(int polozka, const char* radek) {
    host->hra().napis(radek);
    if (polozka >= 0 && polozka < static_cast<int>(polozky.size()))
        host->hra().menu(polozky[static_cast<std::size_t>(polozka)]);
    return host->zmeny().c_str();
}

// Up (smer < 0) or Down in the command line, which holds `radek`: the line to show instead, as
// JSON, or null at either end of the history. Escape (smer 0) goes back to an empty line.
EMSCRIPTEN_KEEPALIVE const char* k_historie(int smer, const char* radek) {
    std::optional<std::string> r;
    if (smer < 0) r = historie.starsi(radek);
    else if (smer > 0) r = historie.novejsi();
    else historie.znovu();
    odpoved.clear();
    if (r) pridejJson(odpoved, *r);
    else odpoved = "null";
    return odpoved.c_str();
}

// --- The game in progress ----------------------------------------------------------------

// The journal as the page keeps it in IndexedDB after every event, one record an event: what
// changed since the last call (WebHost::denik), else "". With `chranit` the last visit's game is
// on offer, and the journal is not given out until this game has a command of its own.
EMSCRIPTEN_KEEPALIVE const char* k_denik(int chranit) {
    const std::string* d = host->denik(chranit != 0);
    if (!d) odpoved.clear();
    return d ? d->c_str() : odpoved.c_str();
}

// What the page found in IndexedDB (its first lines and its events' lines, each ended by a line
// end): {"lze":true} when it is a game to offer, or {"vada":TEXT} for a journal that cannot be
// used (the line to show), or {} for one with nothing to continue.
EMSCRIPTEN_KEEPALIVE const char* k_rozehrana(const char* text) {
    const CteniDeniku c = ctiDenik(uzavriDenik(text));
    odpoved = "{}";
    if (!c.denik) {
        odpoved = "{\"vada\":";
        pridejJson(odpoved, textVady(c.vada));
        odpoved += '}';
    } else {
        // Replayed once on a game of its own: a journal this game would not take is said now,
        // and the replay tells whether it had a command at all.
        TichyHost tichy;
        Hra zkouska(tichy);
        if (!zkouska.prehraj(*c.denik, tichy)) {
            odpoved = "{\"vada\":";
            pridejJson(odpoved, textVady(VadaDeniku::poskozeny));
            odpoved += '}';
        } else if (zkouska.denik().maPrikaz()) {
            odpoved = "{\"lze\":true}";
        }
    }
    return odpoved.c_str();
}

// Continues the game of `text` (a journal): the window's changes, with "vada" when the
// journal could not be replayed (the game is then as it was).
EMSCRIPTEN_KEEPALIVE const char* k_obnov(const char* text) {
    const CteniDeniku c = ctiDenik(uzavriDenik(text));
    const bool ok = c.denik && host->hra().obnov(*c.denik);
    host->obnoveno();
    std::string z = host->zmeny();
    if (!ok) {
        z.pop_back();
        z += ",\"vada\":";
        pridejJson(z, textVady(c.denik ? VadaDeniku::poskozeny : c.vada));
        z += '}';
    }
    odpoved = std::move(z);
    return odpoved.c_str();
}

// Takes back the last command: the window's changes, with "zpet":false when there was none.
EMSCRIPTEN_KEEPALIVE const char* k_zpet() {
    const bool zpet = host->hra().zpet();
    if (zpet) host->obnoveno();
    odpoved = host->zmeny();
    odpoved.pop_back();
    odpoved += zpet ? ",\"zpet\":true}" : ",\"zpet\":false}";
    return odpoved.c_str();
}

// The transcript of the game so far, as text.
EMSCRIPTEN_KEEPALIVE const char* k_zaznam() {
    odpoved = zaznamHry(host->hra().denik(), host->hra().mista());
    return odpoved.c_str();
}

}  // extern "C"

#ifdef KRAVALON_PREDKRESLENI
// The main window as a visitor first sees it: started, shown once (the intro reset), every
// pane whole. Printed as the page's answer JSON, or null when the start needs the page.
int main() {
    k_start();
    k_aktivace();
    host->zapomen();
    std::puts(k_zmeny());
    return 0;
}
#endif
