// The characters in the bytes a terminal sends. UTF-8 first; a byte that begins no valid
// UTF-8 sequence is read in the player's own code page where that is a one-byte one (an á
// typed at a Latin-2 terminal), and otherwise dropped: no byte stops the game.
#pragma once
#include <array>
#include <deque>
#include <string_view>

namespace kravalon {

class ZnakyTerminalu {
public:
    // `kodovani`: the code page of the player's locale, as nl_langinfo(CODESET) names it.
    explicit ZnakyTerminalu(std::string_view kodovani);

    // One byte more; the characters it completes are appended to `ven`.
    void bajt(unsigned char b, std::deque<char32_t>& ven);
    // The rest of a character will not come (a key of another kind, or a pause): what was
    // begun is read as single bytes.
    void dokonci(std::deque<char32_t>& ven);
    // Bytes of a character begun and not yet complete.
    bool rozpracovano() const { return n_ > 0; }

private:
    void jednotlive(std::deque<char32_t>& ven);

    std::array<char32_t, 128> horni_{};  // bytes 0x80..0xFF in the locale's code page; 0: none
    unsigned char b_[4] = {};
    int n_ = 0, delka_ = 0;
    char32_t znak_ = 0;
};

}  // namespace kravalon
