#include "ui/text/platno.h"

#include <array>
#include <cstdint>

#include <locale.h>

#include <cwchar>

namespace kravalon {

int sirkaZnaku(char32_t c) {
    if (c < 0x300) return 1;  // the common case, without asking the C library
    // Each character of the first plane asked once: the frames' lines and the arrows are drawn
    // on every redraw.
    static std::array<std::int8_t, 0x10000> znama = [] {
        std::array<std::int8_t, 0x10000> a;
        a.fill(-1);
        return a;
    }();
    if (c < znama.size() && znama[c] >= 0) return znama[c];
    // The terminal's columns as a UTF-8 locale counts them, whatever the program's locale.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    const locale_t pred = utf8 ? ::uselocale(utf8) : static_cast<locale_t>(nullptr);
    const int w = ::wcwidth(static_cast<wchar_t>(c));
    if (utf8) ::uselocale(pred);
    const int sirka = w < 0 ? 1 : w > 2 ? 2 : w;
    if (c < znama.size()) znama[c] = static_cast<std::int8_t>(sirka);
    return sirka;
}

int sirkaTextu(std::u32string_view text) {
    int w = 0;
    for (const char32_t c : text) w += sirkaZnaku(c);
    return w;
}

void zapisDoRady(std::uint32_t* rada, int sirka, int x, std::u32string_view text, std::uint32_t role) {
    // Text starting left of the row: its columns there are not shown.
    std::size_t i = 0;
    const bool zleva = x < 0;
    while (x < 0 && i < text.size()) x += sirkaZnaku(text[i++]);
    if (x < 0) return;
    // The right half of a wide character that began left of the row: a blank.
    if (zleva)
        for (int k = 0; k < x && k < sirka; ++k) rada[k] = U' ' | role;
    if (x >= sirka) return;
    // A wide character cut in half by the text's start loses its first half: a blank there.
    if (x > 0 && (rada[x] & pokracovani) == pokracovani) rada[x - 1] = U' ' | (rada[x - 1] & 0xFF000000u);
    for (; i < text.size() && x < sirka; ++i) {
        char32_t c = text[i];
        // A control character never reaches the terminal: it would move the cursor or worse.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c > 0x10FFFF) c = U' ';
        const int w = sirkaZnaku(c);
        if (w == 0) continue;
        if (w == 2 && x + 1 >= sirka) c = U' ';  // half a wide character at the edge: a blank
        rada[x++] = static_cast<std::uint32_t>(c) | role;
        if (w == 2 && x < sirka) rada[x++] = pokracovani | role;
    }
    // The second half of a wide character the text ended in the middle of: a blank.
    if (x < sirka && (rada[x] & pokracovani) == pokracovani) rada[x] = U' ' | (rada[x] & 0xFF000000u);
}

}  // namespace kravalon
