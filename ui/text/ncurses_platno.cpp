#include "ui/text/ncurses_platno.h"

#include <langinfo.h>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/text/zalomeni.h"
#include "ui/text/znaky_terminalu.h"

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace kravalon {
namespace {

// A role's colours: in 8, 256 and direct colour, and its attributes with and without colour.
struct Vzhled {
    short popredi8, pozadi8;
    short popredi256, pozadi256;
    int popredi24, pozadi24;  // 0xRRGGBB, -1 for the terminal's own
    attr_t barevne, cernobile;
};

constexpr short vychozi = -1;
// Indexed in the order of Barva. Every text reads at 4.5:1 or more against what it is drawn on,
// on a light and on a dark theme alike: text on the terminal's own background is in its own
// colour, a colour always comes with a background of its own. Without colour (or with NO_COLOR
// set), bold and reverse only.
constexpr Vzhled vzhledy[] = {
    {vychozi, vychozi, vychozi, vychozi, -1, -1, A_NORMAL, A_NORMAL},                          // zakladni
    {COLOR_GREEN, COLOR_BLACK, 46, 16, 0x00FF00, 0x000000, A_BOLD, A_BOLD},                     // popis
    {COLOR_WHITE, COLOR_BLACK, 231, 242, 0xFFFFFF, 0x696969, A_NORMAL, A_NORMAL},               // log
    {vychozi, vychozi, vychozi, vychozi, -1, -1, A_BOLD, A_BOLD},                               // reklama
    {vychozi, vychozi, vychozi, vychozi, -1, -1, A_BOLD, A_BOLD},                               // vychody
    {COLOR_WHITE, COLOR_RED, 231, 124, 0xFFFFFF, 0xB00000, A_BOLD, A_BOLD | A_REVERSE},         // nadpis
    {COLOR_WHITE, COLOR_BLUE, 231, 19, 0xFFFFFF, 0x0000C0, A_BOLD, A_BOLD},                     // firma
    {COLOR_BLACK, COLOR_WHITE, 16, 250, 0x000000, 0xC0C0C0, A_NORMAL, A_REVERSE},               // lista
    {COLOR_WHITE, COLOR_BLUE, 231, 18, 0xFFFFFF, 0x000080, A_BOLD, A_BOLD},                     // listaVybrana
    {COLOR_BLACK, COLOR_WHITE, 238, 250, 0x4A4A4A, 0xC0C0C0, A_DIM, A_NORMAL},                  // listaSeda
    {COLOR_BLACK, COLOR_WHITE, 16, 250, 0x000000, 0xC0C0C0, A_NORMAL, A_NORMAL},                // okno
    {COLOR_BLACK, COLOR_WHITE, 16, 250, 0x000000, 0xC0C0C0, A_BOLD, A_BOLD},                    // oknoTucne
    {COLOR_WHITE, COLOR_BLUE, 231, 18, 0xFFFFFF, 0x000080, A_BOLD, A_BOLD | A_REVERSE},         // oknoNadpis
    {COLOR_WHITE, COLOR_BLACK, 231, 16, 0xFFFFFF, 0x000000, A_BOLD, A_BOLD | A_REVERSE},        // tlacitko
};
static_assert(std::size(vzhledy) == static_cast<std::size_t>(Barva::pocet));

// A signal that ends the program (the terminal closed, kill, Ctrl-\\) is only noted: the key
// being waited for comes as the end of the input, what runs meanwhile (a save) finishes, the
// screen is closed and the terminal restored, and then the signal ends the program as it would
// have.
volatile std::sig_atomic_t konciciSignal = 0;
constexpr int konciciSignaly[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};

extern "C" void naKoncicimSignalu(int s) { konciciSignal = s; }

void zachytSignaly() {
    struct sigaction a {};
    a.sa_handler = naKoncicimSignalu;
    sigemptyset(&a.sa_mask);
    a.sa_flags = 0;  // no restart: the wait for a key ends
    for (const int s : konciciSignaly) sigaction(s, &a, nullptr);
}

// Returns the code page of the player's own locale, which the keyboard types in.
std::string utf8Locale() {
    std::setlocale(LC_CTYPE, "");
    std::string vlastni = nl_langinfo(CODESET);
    if (vlastni != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
    return vlastni;
}

// The terminal's description can place the cursor anywhere.
bool adresovatelny(std::FILE* vystup) {
    int chyba = 0;
    if (setupterm(nullptr, fileno(vystup), &chyba) != OK) return false;
    const char* cup = tigetstr(const_cast<char*>("cup"));
    const bool lze = cup && cup != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    return lze;
}

// The keys of xterm, the VT220 and the Linux console by their sequences after ESC: "[15~"
// (F5), "OP" (F1), "[[E" (F5 at the console), "[1;5A" (an arrow with a modifier, taken as
// the arrow). Nothing for a sequence that is none of them.
std::optional<Klavesa> klavesaSekvence(std::u32string_view s) {
    if (s.size() < 2) return std::nullopt;
    const char32_t konec = s.back();
    if (s[0] == U'[' && s[1] == U'[' && s.size() == 3 && konec >= U'A' && konec <= U'E')
        return Klavesa{Klavesa::funkce, 0, static_cast<int>(konec - U'A') + 1};
    // The parameters before the final character: the first number, and a modifier after ';'.
    int cislo = 0;
    bool parametry = true;
    for (const char32_t c : s.substr(1, s.size() - 2)) {
        if (c == U';') break;
        if (c < U'0' || c > U'9') parametry = false;
        else cislo = cislo * 10 + static_cast<int>(c - U'0');
    }
    if (!parametry) return std::nullopt;
    switch (konec) {
        case U'A': return Klavesa{Klavesa::nahoru};
        case U'B': return Klavesa{Klavesa::dolu};
        case U'C': return Klavesa{Klavesa::vpravo};
        case U'D': return Klavesa{Klavesa::vlevo};
        case U'H': return Klavesa{Klavesa::domu};
        case U'F': return Klavesa{Klavesa::konec};
        case U'M': return s[0] == U'O' ? std::optional(Klavesa{Klavesa::enter}) : std::nullopt;
        case U'P': case U'Q': case U'R': case U'S':
            return Klavesa{Klavesa::funkce, 0, static_cast<int>(konec - U'P') + 1};
        case U'~':
            if (s[0] != U'[') return std::nullopt;
            switch (cislo) {
                case 1: case 7: return Klavesa{Klavesa::domu};
                case 4: case 8: return Klavesa{Klavesa::konec};
                case 3: return Klavesa{Klavesa::smaz};
                case 5: return Klavesa{Klavesa::stranaNahoru};
                case 6: return Klavesa{Klavesa::stranaDolu};
                default: break;
            }
            // F1 to F12 as the VT220 numbers them: 11-15, 17-21, 23, 24.
            for (const auto [od, po, prvni] : {std::array{11, 15, 1}, std::array{17, 21, 6}, std::array{23, 24, 11}})
                if (cislo >= od && cislo <= po) return Klavesa{Klavesa::funkce, 0, prvni + cislo - od};
            return std::nullopt;
        default: return std::nullopt;
    }
}

// Where tputs puts what it sends: one screen at a time draws.
std::string* cil = nullptr;

class NcursesPlatno : public Platno {
public:
    NcursesPlatno(SCREEN* s, std::FILE* vystup, int vstup, std::string_view kodovani)
        : screen_(s), vstup_(vstup), znaky_(kodovani), vystup_(vystup) {
        set_term(s);
        raw();  // Ctrl-C comes as a key: it asks as F10 does
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        meta(stdscr, TRUE);  // all eight bits of a byte: the characters are decoded here
        set_escdelay(25);
        // NO_COLOR set to anything asks for no colour at all.
        const char* bezBarev = std::getenv("NO_COLOR");
        if ((!bezBarev || !*bezBarev) && has_colors() && start_color() == OK) {
            use_default_colors();
            barevne_ = true;
            for (std::size_t i = 1; i < std::size(vzhledy); ++i) {
                const Vzhled& v = vzhledy[i];
                short p = v.popredi8, z = v.pozadi8;
                if (COLORS > 256) {
                    // direct colour: a colour number is the RGB value itself
                    init_extended_pair(static_cast<int>(i), v.popredi24, v.pozadi24);
                    continue;
                }
                if (COLORS >= 256) p = v.popredi256, z = v.pozadi256;
                init_pair(static_cast<short>(i), p, z);
            }
        }
        // The library opens the screen and clears it once; the rows are sent from here on.
        refresh();
        pripravVzhledy();
        const bool am = tigetflag(const_cast<char*>("am")) == 1, xenl = tigetflag(const_cast<char*>("xenl")) == 1;
        rohPosouva_ = am && !xenl;
    }
    ~NcursesPlatno() override {
        // The terminal's own colours back, and the cursor on the last row, before the library
        // leaves the screen: it believes the cursor is where it left it at the start, at the top,
        // and moves it down from there, which goes no further than the last row.
        ven_.clear();
        pridej(ti("sgr0"));
        if (barevne_) pridej(ti("op"));
        pridej(tiparm(cup_, vyska_ > 0 ? vyska_ - 1 : 0, 0));
        posli();
        endwin();
        delscreen(screen_);
        if (const int s = konciciSignal) {
            std::fflush(nullptr);
            signal(s, SIG_DFL);
            raise(s);
        }
    }

    int sirka() const override { return COLS; }
    int vyska() const override { return LINES; }

    // Characters go to a picture of the screen here; `ukaz` hands the drawing library only the
    // cells that differ from what it was given the last time, so that a row drawn again as it
    // was costs a comparison, not a redraw.
    void pis(int y, int x, std::u32string_view text, Barva b) override {
        velikost();
        if (y < 0 || y >= vyska_ || x >= sirka_) return;
        zapisDoRady(&zadni_[static_cast<std::size_t>(y) * static_cast<std::size_t>(sirka_)], sirka_, x, text,
                    static_cast<std::uint32_t>(b) << 24);
    }

    void kurzor(int y, int x) override { y_ = y, x_ = x; }

    // The cells that differ from what the terminal shows, row by row, each run of them after
    // one cursor move and each role's attributes once: a row drawn again as it was sends nothing.
    void ukaz() override {
        velikost();
        ven_.clear();
        if (smazat_) {
            pridej(ti("sgr0"));
            if (barevne_) pridej(ti("op"));
            pridej(ti("clear"));
            std::fill(predni_.begin(), predni_.end(), UINT32_MAX);
            role_ = -1;
            kurzorY_ = kurzorX_ = 0;
            smazat_ = false;
        }
        const auto w = static_cast<std::size_t>(sirka_);
        for (int y = 0; y < vyska_; ++y) {
            std::uint32_t* z = &zadni_[static_cast<std::size_t>(y) * w];
            std::uint32_t* p = &predni_[static_cast<std::size_t>(y) * w];
            // The last cell of the screen scrolls it on a terminal that wraps at once.
            const std::size_t n = y == vyska_ - 1 && rohPosouva_ ? w - 1 : w;
            if (std::equal(z, z + n, p)) continue;
            for (std::size_t k = 0; k < n;) {
                if (z[k] == p[k]) {
                    ++k;
                    continue;
                }
                // A wide character is sent whole: from its first cell, with its second.
                if (k > 0 && (z[k] & pokracovani) == pokracovani) --k;
                // A run of changes, with the unchanged cells inside it that are cheaper to send
                // again than to move over.
                std::size_t konec = k + 1, stejne = 0;
                for (std::size_t j = k + 1; j < n && stejne <= 8; ++j) {
                    if (z[j] == p[j]) {
                        ++stejne;
                    } else {
                        stejne = 0;
                        konec = j + 1;
                    }
                }
                if (konec < n && (z[konec] & pokracovani) == pokracovani) ++konec;
                presun(y, static_cast<int>(k));
                for (std::size_t j = k; j < konec; ++j) {
                    // The second cell of a wide character: the character took both columns.
                    if ((z[j] & pokracovani) == pokracovani) {
                        p[j] = z[j];
                        continue;
                    }
                    const int role = static_cast<int>(z[j] >> 24);
                    if (role != role_) {
                        ven_ += role_ < 0 ? vzhledRole_[static_cast<std::size_t>(role)]
                                          : prechody_[static_cast<std::size_t>(role_)][static_cast<std::size_t>(role)];
                        role_ = role;
                    }
                    // A wide character whose second cell is the one left alone: a blank.
                    const bool pulka = j + 1 == n && n < w && (z[j + 1] & pokracovani) == pokracovani;
                    pridejZnak(pulka ? U' ' : static_cast<char32_t>(z[j] & 0xFFFFFF));
                    p[j] = z[j];
                }
                kurzorY_ = y;
                kurzorX_ = konec < w ? static_cast<int>(konec) : -1;  // past the last column: unknown
                k = konec;
            }
        }
        if (y_ >= 0) presun(y_, x_);
        posli();
        // Shown or hidden through the library, which puts it back when the program ends.
        const bool videt = y_ >= 0;
        if (videt != kurzorVidet_) {
            curs_set(videt ? 1 : 0);
            kurzorVidet_ = videt;
        }
    }

    void prekresli() override { smazat_ = true; }

    Klavesa klavesa() override {
        const Vstup v = cti(-1);
        if (v.druh == Vstup::konec) return {Klavesa::zadna};
        if (v.druh == Vstup::klic) {
            switch (v.kod) {
                case KEY_ENTER: return {Klavesa::enter};
                case KEY_BACKSPACE: return {Klavesa::zpet};
                case KEY_DC: return {Klavesa::smaz};
                case KEY_LEFT: return {Klavesa::vlevo};
                case KEY_RIGHT: return {Klavesa::vpravo};
                case KEY_HOME: return {Klavesa::domu};
                case KEY_END: return {Klavesa::konec};
                case KEY_UP: return {Klavesa::nahoru};
                case KEY_DOWN: return {Klavesa::dolu};
                case KEY_PPAGE: return {Klavesa::stranaNahoru};
                case KEY_NPAGE: return {Klavesa::stranaDolu};
                case KEY_RESIZE:
                    // The library clears the screen of the new size now, before it is drawn
                    // again, not at the next key.
                    refresh();
                    smazat_ = true;
                    return {Klavesa::velikost};
                default:
                    if (v.kod >= KEY_F(1) && v.kod <= KEY_F(12)) return {Klavesa::funkce, 0, v.kod - KEY_F0};
                    return {Klavesa::psani, 0};
            }
        }
        switch (v.c) {
            case U'\r':
            case U'\n': return {Klavesa::enter};
            case 0x7F:
            case 0x08: return {Klavesa::zpet};
            case U'\t': return {Klavesa::tabulator};
            case 0x1B: {
                // Escape alone, Alt with a letter (the letter follows at once), or a key's
                // sequence that the terminal's description does not name: a terminal that sends
                // another terminal type's keys than TERM says.
                const Vstup d = cti(30);
                if (d.druh == Vstup::znak && (d.c == U'[' || d.c == U'O')) {
                    std::u32string sekvence(1, d.c);
                    if (const auto k = dokonciSekvenci(sekvence)) return *k;
                    // Alt with [ or O, when nothing followed.
                    if (sekvence.size() == 1) return {Klavesa::alt, d.c};
                    return klavesa();  // a key this screen has no use for, dropped whole
                }
                if (d.druh == Vstup::znak && d.c >= 0x20 && d.c != 0x7F) return {Klavesa::alt, d.c};
                // Another key right after Escape is a key of its own.
                if (d.druh != Vstup::nic) vraceny_ = d;
                return {Klavesa::escape};
            }
            default: return {Klavesa::psani, v.c};
        }
    }

private:
    // The rest of a sequence begun with ESC and `sekvence` ("[" or "O"), read as long as its
    // bytes come: CSI parameters up to the final byte, one letter after SS3, the console's
    // ESC [ [ letter. The key it is, or none when it is none of these keys, or nothing followed.
    std::optional<Klavesa> dokonciSekvenci(std::u32string& sekvence) {
        const bool csi = sekvence[0] == U'[';
        for (;;) {
            const Vstup v = cti(30);
            if (v.druh != Vstup::znak) {
                if (v.druh != Vstup::nic) vraceny_ = v;
                return std::nullopt;
            }
            sekvence += v.c;
            const char32_t c = v.c;
            // The console's F1 to F5: ESC [ [ A to E.
            if (csi && sekvence.size() == 2 && c == U'[') continue;
            if (!csi || (c >= 0x40 && c <= 0x7E) || sekvence.size() > 16) break;
        }
        return klavesaSekvence(sekvence);
    }

    // One thing read from the terminal: a character, a key of its description (KEY_*),
    // nothing within the time asked, or the end of the input.
    struct Vstup {
        enum Druh : std::uint8_t { znak, klic, nic, konec } druh = nic;
        char32_t c = 0;
        int kod = 0;
    };

    // The next character or key; `cekani` milliseconds at most, or without limit when < 0.
    Vstup cti(int cekani) {
        for (;;) {
            if (konciciSignal) return {Vstup::konec};
            if (vraceny_.druh != Vstup::nic) return std::exchange(vraceny_, Vstup{});
            if (!hotove_.empty()) {
                const char32_t c = hotove_.front();
                hotove_.pop_front();
                return {Vstup::znak, c};
            }
            if (klic_ != 0) return {Vstup::klic, 0, std::exchange(klic_, 0)};
            // The bytes of one character come together; a pause within one ends it.
            const bool rozpracovano = znaky_.rozpracovano();
            timeout(rozpracovano ? 100 : cekani);
            errno = 0;
            const int r = getch();
            timeout(-1);
            if (r == ERR) {
                if (rozpracovano) {
                    znaky_.dokonci(hotove_);
                    continue;
                }
                if (cekani >= 0) return {};
                if (errno == EINTR) continue;  // a signal is no end of the input
                if (errno == EAGAIN || errno == EWOULDBLOCK) {
                    // Input left non-blocking by another program: wait for it.
                    pollfd p{vstup_, POLLIN, 0};
                    poll(&p, 1, -1);
                    continue;
                }
                return {Vstup::konec};
            }
            if (r >= KEY_MIN) {
                znaky_.dokonci(hotove_);
                klic_ = r;
            } else {
                znaky_.bajt(static_cast<unsigned char>(r), hotove_);
            }
        }
    }

    SCREEN* screen_;
    int vstup_;
    ZnakyTerminalu znaky_;
    std::deque<char32_t> hotove_;  // characters decoded and not yet taken
    int klic_ = 0;                 // a key that came after them
    Vstup vraceny_;                // read after Escape and given back
    bool barevne_ = false;
    int y_ = -1, x_ = 0;
    std::wstring siroky_;
    // The screen as drawn (zadni_) and as last handed to the drawing library (predni_), a cell
    // each: the character in the low 24 bits, its role above them.
    int sirka_ = 0, vyska_ = 0;
    std::vector<std::uint32_t> zadni_, predni_;

    std::FILE* vystup_;
    std::string ven_;                  // what one `ukaz` sends
    std::string vzhledRole_[std::size(vzhledy)];  // each role's attributes as the terminal sets them
    const char* cup_ = nullptr;
    const char* cub1_ = "";
    const char* cr_ = "";
    const char* cud1_ = "";
    const char* hpa_ = "";
    const char* cuf_ = "";
    std::string prechody_[std::size(vzhledy)][std::size(vzhledy)];
    bool rohPosouva_ = false;          // writing the screen's last cell scrolls it
    bool smazat_ = false;              // the next `ukaz` clears the screen and sends every cell
    bool kurzorVidet_ = true;
    int role_ = -1;                    // the attributes the terminal is set to, -1: unknown
    int kurzorY_ = -1, kurzorX_ = -1;  // where the terminal's cursor is, -1: unknown

    // What `ven_` holds, in one write where the terminal takes it whole: a terminal's output is
    // line-buffered, and a frame sent line by line could be shown half drawn.
    void posli() {
        std::fflush(vystup_);
        const int fd = fileno(vystup_);
        std::size_t od = 0;
        while (od < ven_.size()) {
            const ssize_t n = ::write(fd, ven_.data() + od, ven_.size() - od);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // Output left non-blocking by another program: wait until it takes more.
                pollfd p{fd, POLLOUT, 0};
                poll(&p, 1, -1);
                continue;
            }
            if (n <= 0) break;  // the terminal is gone: the input's end will follow
            od += static_cast<std::size_t>(n);
        }
        ven_.clear();
    }

    // A capability of the terminal's description, empty where it has none.
    static const char* ti(const char* jmeno) {
        const char* c = tigetstr(const_cast<char*>(jmeno));
        return c && c != reinterpret_cast<const char*>(-1) ? c : "";
    }
    // A capability's string as the terminal takes it: padding done as its description says.
    void pridej(const char* retezec) {
        if (!retezec || !*retezec) return;
        cil = &ven_;
        tputs(retezec, 1, [](int c) {
            cil->push_back(static_cast<char>(c));
            return c;
        });
    }
    void pridejZnak(char32_t c) { pridejUtf8(ven_, c); }
    // The cursor to row y, column x, by the shortest way: back a few columns, over a few cells
    // sent again as the terminal shows them (in the attributes it is set to), to the start of
    // the next row, or there directly.
    void presun(int y, int x) {
        if (kurzorY_ == y && kurzorX_ == x) return;
        std::string nejlepsi;
        {
            std::string& drive = ven_;
            std::string prime;
            cil = &prime;
            tputs(tiparm(cup_, y, x), 1, [](int c) {
                cil->push_back(static_cast<char>(c));
                return c;
            });
            nejlepsi = std::move(prime);
            cil = &drive;
        }
        const auto retezec = [&](const char* r) {
            std::string v;
            std::string* drive = cil;
            cil = &v;
            tputs(r, 1, [](int c) {
                cil->push_back(static_cast<char>(c));
                return c;
            });
            cil = drive;
            return v;
        };
        const auto zkus = [&](int odY, int odX, std::string zacatek) {
            const auto w = static_cast<std::size_t>(sirka_);
            if (odX < 0 || odY != y) return;
            // By the column's number, or a few columns forward.
            if (*hpa_) {
                std::string s = zacatek + retezec(tiparm(hpa_, x));
                if (s.size() < nejlepsi.size()) nejlepsi = std::move(s);
            }
            if (x > odX && *cuf_) {
                std::string s = zacatek + retezec(tiparm(cuf_, x - odX));
                if (s.size() < nejlepsi.size()) nejlepsi = std::move(s);
            }
            if (x < odX) {
                if (!*cub1_ || odX - x > 4) return;
                for (int i = x; i < odX; ++i) zacatek += cub1_;
            } else {
                for (int i = odX; i < x; ++i) {
                    const std::uint32_t b = predni_[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(i)];
                    if (b == UINT32_MAX || static_cast<int>(b >> 24) != role_ || zacatek.size() > nejlepsi.size()) return;
                    const std::size_t pred = ven_.size();
                    pridejZnak(static_cast<char32_t>(b & 0xFFFFFF));
                    zacatek.append(ven_, pred, std::string::npos);
                    ven_.resize(pred);
                }
            }
            if (zacatek.size() < nejlepsi.size()) nejlepsi = std::move(zacatek);
        };
        zkus(kurzorY_, kurzorX_, {});
        if (kurzorY_ >= 0 && y == kurzorY_ + 1 && *cr_ && *cud1_) zkus(y, 0, std::string(cr_) + cud1_);
        ven_ += nejlepsi;
        kurzorY_ = y, kurzorX_ = x;
    }

    // Each role's attributes and colours as one string of the terminal's own sequences, and
    // from each role to each other the shorter of that and only what differs between them.
    void pripravVzhledy() {
        cup_ = ti("cup");
        cub1_ = ti("cub1");
        cr_ = ti("cr");
        cud1_ = ti("cud1");
        hpa_ = ti("hpa");
        cuf_ = ti("cuf");
        // Sequences that move by a line must not scroll or translate: plain ones only.
        if (std::strcmp(cud1_, "\n") != 0) cud1_ = "";
        if (std::strcmp(cr_, "\r") != 0) cr_ = "";
        if (std::strcmp(cub1_, "\b") != 0) cub1_ = "";
        for (std::size_t i = 0; i < std::size(vzhledy); ++i) {
            const Vzhled& v = vzhledy[i];
            ven_.clear();
            pridej(ti("sgr0"));
            if (barevne_) pridej(ti("op"));
            const attr_t a = barevne_ ? v.barevne : v.cernobile;
            if (a & A_BOLD) pridej(ti("bold"));
            if (a & A_DIM) pridej(ti("dim"));
            if (a & A_REVERSE) pridej(ti("rev"));
            if (a & A_UNDERLINE) pridej(ti("smul"));
            if (barevne_) {
                const bool prime = COLORS > 256, plne = COLORS >= 256;
                const int p = prime ? v.popredi24 : plne ? v.popredi256 : v.popredi8;
                const int z = prime ? v.pozadi24 : plne ? v.pozadi256 : v.pozadi8;
                if (p >= 0) pridej(tiparm(ti("setaf"), p));
                if (z >= 0) pridej(tiparm(ti("setab"), z));
            }
            vzhledRole_[i] = ven_;
        }
        const auto barvy = [&](const Vzhled& v) {
            const bool prime = COLORS > 256, plne = COLORS >= 256;
            return std::pair{prime ? v.popredi24 : plne ? v.popredi256 : v.popredi8,
                             prime ? v.pozadi24 : plne ? v.pozadi256 : v.pozadi8};
        };
        for (std::size_t i = 0; i < std::size(vzhledy); ++i) {
            for (std::size_t j = 0; j < std::size(vzhledy); ++j) {
                std::string& t = prechody_[i][j];
                t = vzhledRole_[j];
                if (i == j) {
                    t.clear();
                    continue;
                }
                const attr_t a = barevne_ ? vzhledy[i].barevne : vzhledy[i].cernobile;
                const attr_t b = barevne_ ? vzhledy[j].barevne : vzhledy[j].cernobile;
                if ((a & ~b) != 0) continue;  // an attribute to turn off: from the start
                ven_.clear();
                if ((b & ~a) & A_BOLD) pridej(ti("bold"));
                if ((b & ~a) & A_DIM) pridej(ti("dim"));
                if ((b & ~a) & A_REVERSE) pridej(ti("rev"));
                if ((b & ~a) & A_UNDERLINE) pridej(ti("smul"));
                if (barevne_) {
                    const auto [p1, z1] = barvy(vzhledy[i]);
                    const auto [p2, z2] = barvy(vzhledy[j]);
                    // The terminal's own colour comes back only with both.
                    if ((p2 < 0 && p1 >= 0) || (z2 < 0 && z1 >= 0)) {
                        pridej(ti("op"));
                        if (p2 >= 0) pridej(tiparm(ti("setaf"), p2));
                        if (z2 >= 0) pridej(tiparm(ti("setab"), z2));
                    } else {
                        if (p2 != p1) pridej(tiparm(ti("setaf"), p2));
                        if (z2 != z1) pridej(tiparm(ti("setab"), z2));
                    }
                }
                if (ven_.size() < t.size()) t = ven_;
            }
        }
        ven_.clear();
    }

    // A new size (a resize, or the first drawing): every cell is handed over anew.
    void velikost() {
        if (sirka_ == COLS && vyska_ == LINES) return;
        sirka_ = COLS, vyska_ = LINES;
        const auto n = static_cast<std::size_t>(sirka_) * static_cast<std::size_t>(vyska_);
        zadni_.assign(n, U' ');
        predni_.assign(n, UINT32_MAX);
    }
};

}  // namespace

std::unique_ptr<Platno> ncursesPlatno(std::FILE* vystup, std::FILE* vstup) {
    const std::string kodovani = utf8Locale();
    if (!adresovatelny(vystup)) return nullptr;
    // Before the screen opens, so that the drawing library keeps its hands off these signals.
    zachytSignaly();
    SCREEN* s = newterm(nullptr, vystup, vstup);
    if (!s) return nullptr;
    return std::make_unique<NcursesPlatno>(s, vystup, fileno(vstup), kodovani);
}

}  // namespace kravalon
