/*
 * Replays a journal event by event on a private Hra and collects in one string what the game shows
 * on the way. Boxes and windows reach the text through Zapisovac, the Host handed to the game; log
 * lines and the room's description are picked up from the panes after each event. PrubeznyZaznam
 * keeps that replay between calls, so a journal that grew costs only its new events.
 */
#include "ui/zaznam_hry.h"

#include <algorithm>

#include "game/hra.h"
#include "ui/popis_okna.h"
#include "ui/sledovani.h"

namespace kravalon {
namespace {

void radek(std::string& out, std::string_view r) {
    out += r;
    out += '\n';
}

void vstup(std::string& out, std::string_view r) {
    out += "»";
    if (!r.empty()) out += ' ';
    radek(out, r);
}

// Writes down what the replay shows; the answers are the journal's.
class Zapisovac : public Host {
public:
    explicit Zapisovac(std::string& out) : out_(out) {}
    void udalost(const Zaznam& z) {
        zaznam_ = &z;
        otazek_ = 0;
    }

    bool otazka(std::string_view text) override {
        radek(out_, "[" + std::string(popis::nadpisOtazky) + "] " + std::string(text) + " (a/n)");
        // The answer is the journal's next Yes or No.
        std::size_t k = 0;
        // The question's number within the event picks the answer, other kinds being passed over:
        // with answers yes, another kind, no, the second question (otazek_ 1) gets the no. With
        // too few answers no answer line follows the box.
        for (const Odpoved& o : zaznam_->odpovedi) {
            if (o.druh != Odpoved::Druh::ano && o.druh != Odpoved::Druh::ne) continue;
            if (k++ == otazek_) {
                vstup(out_, o.druh == Odpoved::Druh::ano ? "a" : "n");
                break;
            }
        }
        ++otazek_;
        return false;
    }
    void chyba(std::string_view zprava) override {
        radek(out_, "[" + std::string(popis::nadpisChyby) + "] " + std::string(zprava));
    }
    void vedlejsi(Vedlejsi okno) override { radek(out_, "[" + std::string(popis::okno(okno).nadpis) + "]"); }
    void posledni() override { radek(out_, "[" + std::string(popis::posledniOkno().nadpis) + "]"); }
    void zavri() override {}

private:
    std::string& out_;
    const Zaznam* zaznam_ = nullptr;
    std::size_t otazek_ = 0;
};

}  // namespace

// A replay in progress and what it has written so far.
struct PrubeznyZaznam::Prepis {
    // The order of these members matters: zapisovac binds to out, and hra is constructed with
    // zapisovac.
    std::string out;
    Zapisovac zapisovac{out};
    Hra hra;
    Sledovani log, popis{true};
    Denik hotovo;  // the events written down
    bool konec = false;  // an event did not fit: nothing after it is written

    Prepis(const Mista& mista, std::uint32_t semeno) : hra(zapisovac, mista) {
        hra.novyBeh(semeno);
        hotovo.semeno = semeno;
        odpoved();
    }
    void odpoved() {
        const Pane& l = hra.okno.Memo4;
        if (const Zmena z = log.zmena(l))
            for (std::size_t i = z.od; i < l.radky.size(); ++i) radek(out, l.radky[i]);
        if (popis.zmena(hra.okno.Memo1)) {
            radek(out, "[Popis]");
            for (const std::string& r : hra.okno.Memo1.radky) radek(out, "  " + r);
        }
    }
    void pridej(const Zaznam& z) {
        // Added even after konec, so that text() does not offer the same event again at its next
        // call.
        hotovo.zaznamy.push_back(z);
        if (konec) return;
        if (z.druh == Zaznam::Druh::enter) vstup(out, hra.okno.Edit1.text);
        if (z.druh == Zaznam::Druh::menu) vstup(out, ":" + std::string(slovoPolozky(z.polozka)));
        zapisovac.udalost(z);
        if (!hra.prehrajUdalost(z, zapisovac)) {
            konec = true;
            return;
        }
        odpoved();
    }
    // The journal begins with the events written down.
    bool pokracuje(const Denik& d) const {
        // The size test comes before std::equal, which reads as many events from d as hotovo
        // holds. With three written and five given, three are compared and text() adds the last
        // two.
        return d.semeno == hotovo.semeno && d.zaznamy.size() >= hotovo.zaznamy.size() &&
               std::equal(hotovo.zaznamy.begin(), hotovo.zaznamy.end(), d.zaznamy.begin());
    }
};

PrubeznyZaznam::PrubeznyZaznam(Mista mista) : mista_(std::move(mista)) {}
// Defined here, where Prepis is complete, as unique_ptr needs to delete it.
PrubeznyZaznam::~PrubeznyZaznam() = default;

// The result refers into the current Prepis: a later call may append to it or replace it.
const std::string& PrubeznyZaznam::text(const Denik& denik) {
    if (!p_ || !p_->pokracuje(denik)) p_ = std::make_unique<Prepis>(mista_, denik.semeno);
    for (std::size_t i = p_->hotovo.zaznamy.size(); i < denik.zaznamy.size(); ++i) p_->pridej(denik.zaznamy[i]);
    return p_->out;
}

std::string zaznamHry(const Denik& denik, const Mista& mista) {
    PrubeznyZaznam z(mista);
    return z.text(denik);
}

}  // namespace kravalon
