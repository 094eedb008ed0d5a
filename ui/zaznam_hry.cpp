#include "ui/zaznam_hry.h"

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

std::string zaznamHry(const Denik& denik, const Mista& mista) {
    std::string out;
    Zapisovac zapisovac(out);
    Hra hra(zapisovac, mista);
    hra.novyBeh(denik.semeno);
    Sledovani log, popis(true);
    const auto odpoved = [&] {
        const Pane& l = hra.okno.Memo4;
        if (const Zmena z = log.zmena(l))
            for (std::size_t i = z.od; i < l.radky.size(); ++i) radek(out, l.radky[i]);
        if (popis.zmena(hra.okno.Memo1)) {
            radek(out, "[Popis]");
            for (const std::string& r : hra.okno.Memo1.radky) radek(out, "  " + r);
        }
    };
    odpoved();
    for (const Zaznam& z : denik.zaznamy) {
        if (z.druh == Zaznam::Druh::enter) vstup(out, hra.okno.Edit1.text);
        if (z.druh == Zaznam::Druh::menu) vstup(out, ":" + std::string(slovoPolozky(z.polozka)));
        zapisovac.udalost(z);
        if (!hra.prehrajUdalost(z, zapisovac)) break;
        odpoved();
    }
    return out;
}

}  // namespace kravalon
