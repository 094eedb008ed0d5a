#include "ui/text/zalomeni.h"

#include <algorithm>

namespace kravalon {

std::u32string znaky(std::string_view s) {
    std::u32string v;
    v.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = n == 0 ? b : n == 1 ? b & 0x1F : n == 2 ? b & 0x0F : b & 0x07;
        bool dobre = n >= 0 && i + static_cast<std::size_t>(n) < s.size() + (n == 0 ? 1 : 0);
        for (int k = 1; dobre && k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) dobre = false;
            c = (c << 6) | (d & 0x3F);
        }
        if (!dobre) {
            v.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        v.push_back(c);
        i += static_cast<std::size_t>(n) + 1;
    }
    return v;
}

void pridejUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string utf8(std::u32string_view z) {
    std::string s;
    s.reserve(z.size());
    for (const char32_t c : z) pridejUtf8(s, c);
    return s;
}

namespace {

// Signs that close what stands before them: a row never begins with one.
bool zavira(char32_t c) { return std::u32string_view(U"!?.,:;…)]»“").find(c) != std::u32string_view::npos; }

}  // namespace

std::vector<std::u32string> zalom(std::u32string_view r, int sirka) {
    const std::size_t w = sirka < 1 ? 1 : static_cast<std::size_t>(sirka);
    std::vector<std::u32string> rady;
    while (r.size() > w) {
        // The last blank that leaves the row's text within the width and is not followed by a
        // sign that stays with the word before it ("příkaz !").
        const std::size_t posledni = r.rfind(U' ', w);
        std::size_t zlom = posledni;
        for (;;) {
            if (zlom == std::u32string_view::npos) break;
            std::size_t dalsi = zlom;
            while (dalsi < r.size() && r[dalsi] == U' ') ++dalsi;
            if (dalsi >= r.size() || !zavira(r[dalsi])) break;
            std::size_t zacatek = zlom;
            while (zacatek > 0 && r[zacatek - 1] == U' ') --zacatek;
            zlom = zacatek == 0 ? std::u32string_view::npos : r.rfind(U' ', zacatek - 1);
        }
        // No other blank: the sign goes to the next row rather than a word being broken.
        if (zlom == std::u32string_view::npos) zlom = posledni;
        std::size_t konec = zlom;
        while (konec != std::u32string_view::npos && konec > 0 && r[konec - 1] == U' ') --konec;
        if (zlom == std::u32string_view::npos || konec == 0) {
            rady.emplace_back(r.substr(0, w));
            r.remove_prefix(w);
            continue;
        }
        rady.emplace_back(r.substr(0, konec));
        r.remove_prefix(zlom + 1);
        while (!r.empty() && r.front() == U' ') r.remove_prefix(1);
        if (r.empty()) return rady;
    }
    rady.emplace_back(r);
    return rady;
}

namespace {

constexpr std::u32string_view mala = U"abcdefghijklmnopqrstuvwxyzáäčďéěíľĺňóôöřŕšťúůüýž";
constexpr std::u32string_view velka = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÄČĎÉĚÍĽĹŇÓÔÖŘŔŠŤÚŮÜÝŽ";

bool male(char32_t c) { return mala.find(c) != std::u32string_view::npos; }
bool pismeno(char32_t c) { return male(c) || velka.find(c) != std::u32string_view::npos; }

}  // namespace

std::vector<std::u32string> odstavce(const std::vector<std::u32string>& radky, int sirka) {
    std::size_t sirkaTextu = 0;
    for (const auto& r : radky) sirkaTextu = std::max(sirkaTextu, r.size());
    if (sirka < 1 || static_cast<std::size_t>(sirka) >= sirkaTextu) return radky;
    std::vector<std::u32string> v;
    bool pokracuje = false;
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const std::u32string& r = radky[i];
        if (pokracuje) {
            while (!v.back().empty() && v.back().back() == U' ') v.back().pop_back();
            v.back() += U' ';
            v.back() += r;
        } else {
            v.push_back(r);
        }
        // The next line's first word would not have fitted after this one.
        pokracuje = false;
        if (i + 1 < radky.size() && !r.empty()) {
            const std::u32string& dalsi = radky[i + 1];
            // A one-letter word is never left at a line's end in Czech: it goes with the next.
            std::size_t slovo = dalsi.find(U' ');
            if (slovo == 1) slovo = dalsi.find(U' ', 2);
            const std::size_t delkaSlova = slovo == std::u32string::npos ? dalsi.size() : slovo;
            std::size_t delka = r.size();
            while (delka > 0 && r[delka - 1] == U' ') --delka;
            // ... and the sentence goes on: the line ends in a word or a comma, or the next one
            // begins in lower case. A line ending in a full stop, a number or a sign before a
            // capital keeps its break.
            const bool veta = delka > 0 && (pismeno(r[delka - 1]) || r[delka - 1] == U',' || male(dalsi.front()));
            pokracuje = delkaSlova > 0 && dalsi.front() != U' ' && delka + 1 + delkaSlova > sirkaTextu && veta;
        }
    }
    return v;
}

std::vector<std::u32string> vety(const std::vector<std::u32string>& radky, int sirka) {
    std::vector<std::u32string> v;
    bool pokracuje = false;
    for (const std::u32string& r : radky) {
        if (pokracuje && !r.empty() && r.front() != U' ') {
            while (!v.back().empty() && v.back().back() == U' ') v.back().pop_back();
            v.back() += U' ';
            v.back() += r;
        } else {
            v.push_back(r);
        }
        std::size_t delka = v.back().size();
        while (delka > 0 && v.back()[delka - 1] == U' ') --delka;
        pokracuje = sirka > 0 && delka > static_cast<std::size_t>(sirka);
    }
    return v;
}

namespace {

// A paragraph's characters and their boldness, control characters but the tab made blanks.
struct Znaky {
    std::u32string text;
    std::vector<bool> tucne;
};

Znaky znakyOdstavce(const rtf::Odstavec& o) {
    Znaky z;
    for (const rtf::Usek& u : o.useky) {
        for (char32_t c : znaky(u.text)) {
            if ((c < 0x20 && c != U'\t') || c == 0x7F || (c >= 0x80 && c < 0xA0)) c = U' ';
            z.text += c;
            z.tucne.push_back(u.format.tucne);
        }
    }
    return z;
}

// Twips to the terminal's columns: a character of the help's face is about 90 twips wide.
int sloupce(std::int32_t twipy) { return std::max(0, (twipy + 45) / 90); }

void pridejZalomene(std::vector<Sazba>& ven, const Znaky& z, int prvni, int dalsi, int sirka, bool stred) {
    std::size_t i = 0;
    int odsazeni = prvni;
    do {
        const auto w = static_cast<std::size_t>(std::max(1, sirka - odsazeni));
        const std::u32string_view zbytek = std::u32string_view(z.text).substr(i);
        // The row's text is the first row of the rest wrapped to the width.
        const std::vector<std::u32string> rady = zalom(zbytek, static_cast<int>(w));
        const std::u32string& r = rady.front();
        Sazba s;
        s.stred = stred;
        s.text.assign(static_cast<std::size_t>(odsazeni), U' ');
        s.tucne.assign(static_cast<std::size_t>(odsazeni), false);
        s.text += r;
        s.tucne.insert(s.tucne.end(), z.tucne.begin() + static_cast<std::ptrdiff_t>(i),
                       z.tucne.begin() + static_cast<std::ptrdiff_t>(i + r.size()));
        ven.push_back(std::move(s));
        i += r.size();
        while (i < z.text.size() && z.text[i] == U' ') ++i;
        odsazeni = dalsi;
    } while (i < z.text.size());
}

}  // namespace

std::vector<Sazba> sazba(const rtf::Dokument& dokument, int sirka) {
    sirka = std::max(1, sirka);
    std::vector<Sazba> ven;
    const auto& odstavce = dokument.odstavce;
    for (std::size_t i = 0; i < odstavce.size();) {
        const Znaky z = znakyOdstavce(odstavce[i]);
        if (z.text.find(U'\t') == std::u32string::npos) {
            const rtf::Odstavec& o = odstavce[i];
            const int prvni = sloupce(o.odsazeni + o.prvniRadek), vlevo = sloupce(o.odsazeni);
            // A bullet's rows after the first begin under its text.
            std::size_t text = static_cast<std::size_t>(prvni);
            while (text < z.text.size() + static_cast<std::size_t>(prvni) && z.text[text - prvni] == U' ') ++text;
            const bool odrazka = o.prvniRadek < 0 && text - prvni + 1 < z.text.size() &&
                                 z.text[text - prvni] == U'•' && z.text[text - prvni + 1] == U' ';
            const int dalsi = odrazka ? static_cast<int>(text) + 2 : vlevo;
            if (z.text.empty()) ven.push_back({});
            else pridejZalomene(ven, z, prvni, std::min(dalsi, sirka / 2), sirka, o.zarovnani == rtf::Zarovnani::naStred);
            ++i;
            continue;
        }
        // A table: the paragraphs with tabs that follow one another, split into cells.
        std::vector<std::vector<Znaky>> tabulka;
        for (; i < odstavce.size(); ++i) {
            const Znaky r = znakyOdstavce(odstavce[i]);
            if (r.text.find(U'\t') == std::u32string::npos) break;
            std::vector<Znaky> bunky(1);
            for (std::size_t k = 0; k < r.text.size(); ++k) {
                if (r.text[k] == U'\t') {
                    bunky.emplace_back();
                    continue;
                }
                bunky.back().text += r.text[k];
                bunky.back().tucne.push_back(r.tucne[k]);
            }
            for (Znaky& b : bunky) {
                const std::size_t od = std::min(b.text.find_first_not_of(U' '), b.text.size());
                const std::size_t po = b.text.find_last_not_of(U' ') + 1;
                b.text = b.text.substr(od, po > od ? po - od : 0);
                b.tucne = std::vector<bool>(b.tucne.begin() + static_cast<std::ptrdiff_t>(od),
                                            b.tucne.begin() + static_cast<std::ptrdiff_t>(od + b.text.size()));
            }
            tabulka.push_back(std::move(bunky));
        }
        // Each column as wide as its widest cell and three blanks; an empty first column indents.
        std::vector<std::size_t> sirky;
        for (const auto& r : tabulka)
            for (std::size_t k = 0; k < r.size(); ++k) {
                if (sirky.size() <= k) sirky.push_back(0);
                sirky[k] = std::max(sirky[k], r[k].text.size());
            }
        std::size_t celkem = 0;
        for (std::size_t k = 0; k < sirky.size(); ++k) celkem += sirky[k] == 0 && k == 0 ? 4 : sirky[k] + 3;
        for (const auto& r : tabulka) {
            Znaky radek;
            for (std::size_t k = 0; k < r.size(); ++k) {
                const std::size_t sloupec = k == 0 && sirky[0] == 0 ? 4 : sirky[k] + 3;
                const std::size_t od = radek.text.size();
                radek.text += r[k].text;
                radek.tucne.insert(radek.tucne.end(), r[k].tucne.begin(), r[k].tucne.end());
                // Narrower than the table: the cells two blanks apart, wrapped as a paragraph.
                const std::size_t mezera = celkem <= static_cast<std::size_t>(sirka) ? od + sloupec - radek.text.size()
                                           : r[k].text.empty()                   ? 0
                                                                                 : 2;
                if (k + 1 < r.size()) {
                    radek.text.append(mezera, U' ');
                    radek.tucne.resize(radek.text.size(), false);
                }
            }
            while (!radek.text.empty() && radek.text.back() == U' ') {
                radek.text.pop_back();
                radek.tucne.pop_back();
            }
            pridejZalomene(ven, radek, 0, 4, sirka, false);
        }
    }
    return ven;
}

}  // namespace kravalon
