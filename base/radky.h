// Line splitting: CR LF, a lone CR or a lone LF end a line; a final line end adds no line.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace kravalon {

// memchr as the splitter uses it: the first `c` in [od, do_), or do_ when there is none.
struct HledejZnak {
    const char* operator()(const char* od, const char* do_, char c) const {
        const void* z = std::memchr(od, c, static_cast<std::size_t>(do_ - od));
        return z ? static_cast<const char*>(z) : do_;
    }
};

// Calls f(begin, length) for each line of `text`. The next CR and the next LF are each
// looked for again only once the split has passed them, so every byte is searched at most
// once for each of the two: linear also when one of them never occurs (lines ended by CR
// alone). `hledej` is the search, replaceable so that a test can count what it scans.
template <class F, class Hledej = HledejZnak>
void kazdyRadek(std::string_view text, F&& f, Hledej&& hledej = {}) {
    const char* p = text.data();
    const char* const konec = p + text.size();
    const char* lf = nullptr;
    const char* cr = nullptr;
    while (p < konec) {
        if (!lf || lf < p) lf = hledej(p, konec, '\n');
        if (!cr || cr < p) cr = hledej(p, konec, '\r');
        const char* const e = std::min(lf, cr);
        f(p, static_cast<std::size_t>(e - p));
        if (e == konec) break;
        p = e + 1;
        if (*e == '\r' && p < konec && *p == '\n') ++p;
    }
}

}  // namespace kravalon
