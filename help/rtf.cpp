/*
 * Turns the bytes of a help text into paragraphs made of formatted runs, and those into plain
 * lines on request. Bytes that begin with the RTF signature go through a single-pass reader; other
 * input is decoded from code page 1250 and gives one unformatted paragraph per line. The reader
 * keeps a stack of group states: braces push and pop it, control words change its top, and
 * characters are added to the open paragraph in the format found there. Fallback characters and
 * half-read surrogate pairs are tracked beside the stack, so each path that yields a character has
 * to settle them before it appends. Colours are looked up when used, so the colour table must
 * precede the text.
 */
#include "help/rtf.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <iterator>

#include "base/text.h"
#include "base/utf8.h"

namespace kravalon::rtf {
namespace {

// The help file is written in code page 1250; each byte of it decodes on its own.
const std::array<std::string, 256>& cp1250() {
    // Built on the first call and kept, so that reading a text costs one lookup per byte. For
    // example, byte 0x8A holds "Š", which is two bytes in UTF-8; that is why the entries are
    // strings and not single characters.
    static const std::array<std::string, 256> tabulka = [] {
        std::array<std::string, 256> t;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const char b = static_cast<char>(i);
            t[i] = zWin1250(std::string_view(&b, 1));
        }
        return t;
    }();
    return tabulka;
}

// Plain range tests accept ASCII letters whatever the locale, and a byte above 0x7F, negative
// where char is signed, simply fails them. std::isalpha would need a cast first.
bool pismeno(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool cislice(char c) { return c >= '0' && c <= '9'; }
std::int32_t hex(char c) {
    if (cislice(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Groups whose contents are not text of the document. Unknown groups marked with \* are
// skipped as well.
constexpr std::string_view preskakovane[] = {
    "fonttbl", "stylesheet", "info", "pict", "object", "objdata", "header", "headerl",
    "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "filetbl",
    "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator", "xmlnstbl",
    "themedata", "colorschememapping", "latentstyles", "datastore", "fldinst", "pntext",
    "pntxta", "pntxtb", "nonshppict", "bkmkstart", "bkmkend", "annotation", "atnid",
    "atnauthor", "private", "userprops", "docvar", "mmathPr", "wgrffmtfilter",
};

struct Symbol {
    std::string_view slovo;
    char32_t znak;
};
// Spaces of special width become ordinary ones. A table cell ends in a tab, while "row" ends the
// paragraph in slovo_, so a table row comes out as one line with tabs between its cells.
constexpr Symbol symboly[] = {
    {"tab", U'\t'},          {"emdash", 0x2014},   {"endash", 0x2013},
    {"bullet", 0x2022},      {"lquote", 0x2018},   {"rquote", 0x2019},
    {"ldblquote", 0x201C},   {"rdblquote", 0x201D}, {"emspace", U' '},
    {"enspace", U' '},       {"qmspace", U' '},    {"cell", U'\t'},
};

// Where the contents of a group go: into the document, nowhere, or into the colour table. Nested
// groups inherit the value and the closing brace brings back the outer one, so skipping a group
// needs no search for its end.
enum class Cil { text, preskoc, barvy };

struct Stav {
    Format format;
    Zarovnani zarovnani = Zarovnani::vlevo;
    std::int32_t uc = 1;
    std::int32_t odsazeni = 0;    // \li
    std::int32_t prvniRadek = 0;  // \fi
    Cil cil = Cil::text;
};

// A parameter is a signed 32-bit number; longer digit runs stop growing just past that range,
// so that clamping them to it gives its ends.
constexpr std::int64_t maxParametr = std::int64_t{1} << 31;

// Example: "\li99999999999" stops growing at 2147483648 and is clamped here to 2147483647; with a
// minus sign it gives exactly -2147483648.
std::int32_t na32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// Good for one run: cti moves the finished document out. The reader holds only a view, so the
// bytes must outlive it.
class Ctenar {
public:
    explicit Ctenar(std::string_view s) : s_(s) {}

    Dokument cti() {
        while (i_ < s_.size() && !konec_) {
            const char c = s_[i_++];
            switch (c) {
                case '{': otevriSkupinu(); break;
                case '}': zavriSkupinu(); break;
                case '\\': ridici(); break;
                case '\r':
                case '\n': break;
                default: bajt(static_cast<unsigned char>(c)); break;
            }
        }
        // Text after the last paragraph mark (or in a document cut short) still shows.
        if (!odstavec_.useky.empty()) dokument_.odstavce.push_back(std::move(odstavec_));
        return std::move(dokument_);
    }

private:
    // Needs an open group. The stack is empty before the first brace and after the last, so the
    // entry points test for that before they or their helpers call this.
    Stav& stav() { return zasobnik_.back(); }

    void otevriSkupinu() {
        preskocit_ = 0;
        if (zasobnik_.empty()) zasobnik_.emplace_back();
        else if (zasobnik_.size() < static_cast<std::size_t>(maxHloubka)) zasobnik_.push_back(stav());
        else ++navic_;
    }

    void zavriSkupinu() {
        preskocit_ = 0;
        // Uncounted groups are the innermost ones, so they close first. With two open beyond the
        // limit, the next two braces only lower the counter and the third pops a state.
        if (navic_ > 0) {
            --navic_;
            return;
        }
        if (!zasobnik_.empty()) zasobnik_.pop_back();
        // The closing brace of the outermost group ends the document; anything after it is
        // not part of it.
        if (zasobnik_.empty()) konec_ = true;
    }

    void ridici() {
        if (i_ >= s_.size()) return;  // a lone backslash at the very end
        const char c = s_[i_];
        if (!pismeno(c)) {
            ++i_;
            symbol(c);
            return;
        }
        const std::size_t od = i_;
        while (i_ < s_.size() && pismeno(s_[i_])) ++i_;
        // Real control words are short; a longer run of letters names nothing we know.
        const std::string_view slovo = i_ - od <= 32 ? s_.substr(od, i_ - od) : std::string_view("?");
        std::optional<std::int64_t> parametr;
        std::size_t p = i_;
        // A hyphen belongs to the number only when a digit follows. In "\b-x" it is left unread
        // and shows as text.
        const bool minus = p + 1 < s_.size() && s_[p] == '-' && cislice(s_[p + 1]);
        if (minus) ++p;
        if (p < s_.size() && cislice(s_[p])) {
            std::int64_t v = 0;
            // Capping at each step keeps v * 10 + 9 far inside 64 bits, however many digits
            // follow.
            for (; p < s_.size() && cislice(s_[p]); ++p) v = std::min(maxParametr, v * 10 + (s_[p] - '0'));
            parametr = minus ? -v : v;
            i_ = p;
        }
        // One space ends the control word and is swallowed; a second one is text.
        if (i_ < s_.size() && s_[i_] == ' ') ++i_;
        slovo_(slovo, parametr);
    }

    void symbol(char c) {
        if (c == '\'') {
            // \'hh: one byte in the document's code page. A cut-short escape is dropped.
            const std::int32_t h1 = i_ < s_.size() ? hex(s_[i_]) : -1;
            const std::int32_t h2 = i_ + 1 < s_.size() ? hex(s_[i_ + 1]) : -1;
            // With no hex digit at all nothing more is consumed, so the characters that follow are
            // read as usual.
            if (h1 < 0) return;
            ++i_;
            if (h2 < 0) return;
            ++i_;
            bajt(static_cast<unsigned char>(h1 * 16 + h2));
            return;
        }
        if (c == '*') {
            // The mark stands before the group's word, so slovo_ returns before it looks at that
            // word, known or not.
            if (!zasobnik_.empty()) stav().cil = Cil::preskoc;
            return;
        }
        switch (c) {
            case '\\':
            case '{':
            case '}': bajt(static_cast<unsigned char>(c)); return;
            case '~': znak(0xA0); return;
            case '_': znak(U'-'); return;
            case '\r':
            case '\n': ridiciBezTextu([this] { konecOdstavce(); }); return;
            default: ridiciBezTextu([] {}); return;  // \- and the rest change nothing we show
        }
    }

    // A control word that makes no text still counts as one fallback character after \u.
    template <class F>
    void ridiciBezTextu(F&& akce) {
        // Skipped groups and the colour table must not use up the count, which belongs to visible
        // text.
        if (zasobnik_.empty() || stav().cil != Cil::text) return;
        if (preskocit_ > 0) {
            --preskocit_;
            return;
        }
        akce();
    }

    void slovo_(std::string_view slovo, std::optional<std::int64_t> parametr) {
        // Has to come before the test for skipped groups: a picture is skipped, yet a brace among
        // its raw bytes would otherwise close the group too early.
        if (slovo == "bin") {
            // Binary data: its bytes are not RTF and may hold braces.
            const std::int64_t n = std::max<std::int64_t>(0, parametr.value_or(0));
            // Limited to what is left, so a length larger than the input stops at its end and i_
            // never passes it.
            i_ += std::min<std::size_t>(static_cast<std::size_t>(n), s_.size() - i_);
            return;
        }
        if (zasobnik_.empty()) return;
        Stav& st = stav();
        if (st.cil == Cil::preskoc) return;
        if (st.cil == Cil::barvy) {
            const auto slozka = static_cast<std::uint8_t>(std::clamp<std::int64_t>(parametr.value_or(0), 0, 255));
            if (slovo == "red") { barva_.r = slozka; maBarvu_ = true; }
            else if (slovo == "green") { barva_.g = slozka; maBarvu_ = true; }
            else if (slovo == "blue") { barva_.b = slozka; maBarvu_ = true; }
            return;
        }
        if (preskocit_ > 0) {  // also a \u inside another one's fallback
            --preskocit_;
            return;
        }
        if (std::find(std::begin(preskakovane), std::end(preskakovane), slovo) != std::end(preskakovane)) {
            st.cil = Cil::preskoc;
            return;
        }
        if (slovo == "colortbl") {
            st.cil = Cil::barvy;
            barvy_.clear();
            barva_ = {};
            maBarvu_ = false;
            return;
        }
        if (slovo == "u") {
            unicode(parametr);
            return;
        }
        // A switch without a number means on: "\b" and "\b1" start bold, "\b0" ends it.
        const bool zapnout = parametr.value_or(1) != 0;
        Format& f = st.format;
        if (slovo == "b") f.tucne = zapnout;
        else if (slovo == "i") f.kurziva = zapnout;
        else if (slovo == "ul" || slovo == "uld" || slovo == "uldb" || slovo == "ulw" || slovo == "uldash"
                 || slovo == "ulth" || slovo == "ulwave")
            f.podtrzeno = zapnout;
        else if (slovo == "ulnone") f.podtrzeno = false;
        else if (slovo == "fs")
            f.velikost = static_cast<std::int32_t>(std::clamp<std::int64_t>(parametr.value_or(24), minVelikost, maxVelikost));
        else if (slovo == "cf") {
            const std::int64_t k = parametr.value_or(0);
            // With the table ";\red255\green0\blue0;" entry 0 has no colour and entry 1 is red, so
            // "\cf1" gives red, while "\cf0" and "\cf7" give no colour.
            f.barva = k >= 0 && static_cast<std::size_t>(k) < barvy_.size() ? barvy_[k] : std::nullopt;
        }
        else if (slovo == "plain") f = Format{};
        else if (slovo == "pard") {
            // Resets the paragraph's properties only; bold, size and colour last until "\plain" or
            // the end of the group.
            st.zarovnani = Zarovnani::vlevo;
            st.odsazeni = 0;
            st.prvniRadek = 0;
        }
        else if (slovo == "li") st.odsazeni = na32(parametr.value_or(0));
        else if (slovo == "fi") st.prvniRadek = na32(parametr.value_or(0));
        else if (slovo == "ql") st.zarovnani = Zarovnani::vlevo;
        else if (slovo == "qc") st.zarovnani = Zarovnani::naStred;
        else if (slovo == "qr") st.zarovnani = Zarovnani::vpravo;
        else if (slovo == "qj") st.zarovnani = Zarovnani::doBloku;
        else if (slovo == "uc") st.uc = static_cast<std::int32_t>(std::clamp<std::int64_t>(parametr.value_or(1), 0, 16));
        else if (slovo == "par" || slovo == "line" || slovo == "row" || slovo == "page" || slovo == "sect")
            konecOdstavce();
        else {
            for (const Symbol& s : symboly) {
                if (slovo == s.slovo) {
                    znak(s.znak);
                    return;
                }
            }
        }
    }

    void unicode(std::optional<std::int64_t> parametr) {
        if (!parametr) return;
        std::int64_t v = *parametr;
        if (v < 0) v += 65536;  // writers store values above 32767 as negative 16-bit numbers
        char32_t c = v >= 0 && v <= 0xFFFF ? static_cast<char32_t>(v) : 0xFFFD;
        if (c >= 0xD800 && c <= 0xDBFF) {
            vlozVysokou();
            vysoka_ = c;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            if (vysoka_) {
                c = 0x10000 + ((vysoka_ - 0xD800) << 10) + (c - 0xDC00);
                vysoka_ = 0;
            } else {
                c = 0xFFFD;
            }
            vloz(c);
        } else {
            vloz(c);
        }
        preskocit_ = stav().uc;
    }

    // A byte of the document's text, or of the colour table.
    void bajt(unsigned char c) {
        if (zasobnik_.empty()) return;
        if (stav().cil == Cil::barvy) {
            if (c == ';') {
                // An entry without components stays empty, which keeps it apart from black given
                // as three zeros. It is still stored, since "\cf" counts entries by position.
                barvy_.push_back(maBarvu_ ? std::optional<Barva>(barva_) : std::nullopt);
                barva_ = {};
                maBarvu_ = false;
            }
            return;
        }
        if (stav().cil != Cil::text) return;
        // Dropped bytes leave before vlozVysokou is called, so a fallback between the two halves
        // of a pair does not break it.
        if (preskocit_ > 0) {
            --preskocit_;
            return;
        }
        if (c < 0x20 && c != '\t') return;
        vlozVysokou();
        pridejText(cp1250()[c]);
    }

    void znak(char32_t c) {
        if (zasobnik_.empty() || stav().cil != Cil::text) return;
        if (preskocit_ > 0) {
            --preskocit_;
            return;
        }
        vloz(c);
    }

    void vloz(char32_t c) {
        vlozVysokou();
        std::string s;
        pridejUtf8(s, c);
        pridejText(s);
    }

    // A high surrogate that no low one followed.
    void vlozVysokou() {
        if (!vysoka_) return;
        vysoka_ = 0;
        std::string s;
        pridejUtf8(s, 0xFFFD);
        pridejText(s);
    }

    void pridejText(const std::string& utf8) {
        const Format& f = stav().format;
        vezmiVlastnosti();
        // Text in an unchanged format joins the last run, so neighbouring runs of a paragraph
        // always differ in format.
        if (!odstavec_.useky.empty() && odstavec_.useky.back().format == f) odstavec_.useky.back().text += utf8;
        else odstavec_.useky.push_back({utf8, f});
    }

    // The paragraph takes the properties in force when its text or its mark is read.
    void vezmiVlastnosti() {
        const Stav& st = stav();
        odstavec_.zarovnani = st.zarovnani;
        odstavec_.odsazeni = st.odsazeni;
        odstavec_.prvniRadek = st.prvniRadek;
    }

    void konecOdstavce() {
        if (zasobnik_.empty() || stav().cil != Cil::text) return;
        vlozVysokou();
        vezmiVlastnosti();
        // A mark with no text before it still adds a paragraph, which keeps blank lines. The reset
        // afterwards is needed because a moved-from paragraph has no dependable contents.
        dokument_.odstavce.push_back(std::move(odstavec_));
        odstavec_ = {};
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::vector<Stav> zasobnik_;
    std::size_t navic_ = 0;  // open groups beyond maxHloubka, counted only to match their braces
    bool konec_ = false;
    std::vector<std::optional<Barva>> barvy_;
    Barva barva_;
    bool maBarvu_ = false;
    std::int32_t preskocit_ = 0;  // fallback characters after \uN still to drop
    // Zero means none is waiting; it cannot be mistaken for a half, as those start at 0xD800.
    char32_t vysoka_ = 0;
    Dokument dokument_;
    Odstavec odstavec_;
};

}  // namespace

std::string Odstavec::text() const {
    std::string s;
    for (const Usek& u : useky) s += u.text;
    return s;
}

// The signature must be the very first bytes. On shorter or empty input substr returns what there
// is, and the comparison fails.
bool jeRtf(std::string_view bajty) { return bajty.substr(0, 5) == "{\\rtf"; }

Dokument cti(std::string_view bajty) {
    if (jeRtf(bajty)) return Ctenar(bajty).cti();
    Dokument d;
    for (std::string& radek : naRadky(zWin1250(bajty))) {
        Odstavec o;
        // An empty line becomes a paragraph without runs, so it is kept and later lines do not
        // move up.
        if (!radek.empty()) o.useky.push_back({std::move(radek), {}});
        d.odstavce.push_back(std::move(o));
    }
    return d;
}

// One string per paragraph in the same order, blank ones included, so an index here is also the
// paragraph's index.
std::vector<std::string> radky(const Dokument& dokument) {
    std::vector<std::string> r;
    r.reserve(dokument.odstavce.size());
    for (const Odstavec& o : dokument.odstavce) r.push_back(o.text());
    return r;
}

}  // namespace kravalon::rtf
