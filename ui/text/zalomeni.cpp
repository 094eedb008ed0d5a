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

std::string utf8(std::u32string_view z) {
    std::string s;
    s.reserve(z.size());
    for (const char32_t c : z) {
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
    return s;
}

std::vector<std::u32string> zalom(std::u32string_view r, int sirka) {
    const std::size_t w = sirka < 1 ? 1 : static_cast<std::size_t>(sirka);
    std::vector<std::u32string> rady;
    while (r.size() > w) {
        // The last blank that leaves the row's text within the width.
        std::size_t zlom = r.rfind(U' ', w);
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

}  // namespace kravalon
