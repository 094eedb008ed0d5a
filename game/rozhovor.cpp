/*
 * Formats a conversation as lines of the command log pane, moving each finished string into it.
 */
#include "game/rozhovor.h"

#include <string>

namespace kravalon {

void pridejRozhovor(Pane& log, const Rozhovor& r) {
    log.add("");
    std::string hlavicka = "Rozhovor mezi Tebou a ";
    hlavicka.append(r.s_kym).append(":");
    log.add(std::move(hlavicka));
    for (const Replika& p : r.repliky) {
        std::string radek;
        // The 4 covers the colon, the space and both quotes.
        radek.reserve(p.kdo.size() + p.co.size() + 4);
        radek.append(p.kdo).append(": \"").append(p.co).append("\"");
        log.add(std::move(radek));
    }
}

}  // namespace kravalon
