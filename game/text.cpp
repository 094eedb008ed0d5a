#include "game/text.h"

namespace kravalon {

std::size_t pozice(std::string_view radek, std::string_view slovo) {
    const std::size_t bajt = radek.find(slovo);
    if (bajt == std::string_view::npos) return 0;
    std::size_t znaky = 1;
    for (std::size_t i = 0; i < bajt; ++i)
        if ((static_cast<unsigned char>(radek[i]) & 0xC0) != 0x80) ++znaky;
    return znaky;
}

bool naPozici(std::string_view radek, std::string_view slovo, std::size_t znak) {
    // The word can only start at character `znak` if it starts within the first 4*znak bytes.
    const std::size_t bajt = radek.find(slovo);
    if (bajt == std::string_view::npos || bajt + 1 < znak || bajt >= 4 * znak) return false;
    return pozice(radek.substr(0, bajt + slovo.size()), slovo) == znak;
}

}  // namespace kravalon
