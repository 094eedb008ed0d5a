#include "ui/text/zalomeni.h"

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

}  // namespace kravalon
