/*
 * Tells an append from a full redraw by the revision kept since the last call and, where
 * `porovnat_`, the kept lines.
 */
#include "ui/sledovani.h"

namespace kravalon {

Zmena Sledovani::zmena(const Pane& p) {
    Zmena z;
    if (!p.smazanoOd(revize_) && p.radky.size() >= revize_.radku) {
        // With 3 lines drawn and 5 now, `od` is 3; equal counts stay `zadna`.
        if (p.radky.size() > revize_.radku) z = {Zmena::pripsano, revize_.radku};
    } else if (!(porovnat_ && radky_ == p.radky)) {
        z = {Zmena::cela, 0};
    }
    if (porovnat_ && z) {
        if (z.druh == Zmena::cela) radky_ = p.radky;
        else radky_.insert(radky_.end(), p.radky.begin() + static_cast<std::ptrdiff_t>(z.od), p.radky.end());
    }
    // Taken even for `zadna`, since a clear refilled alike still changes what the next call must
    // compare with.
    revize_ = p.revize();
    return z;
}

void Sledovani::zapomen() {
    revize_ = {};
    radky_.clear();
}

}  // namespace kravalon
