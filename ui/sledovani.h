// What changed in a pane since a front end last drew it: nothing, lines appended from line i
// on, or the whole pane (after a clear). Every front end asks this one tracker, so the window,
// the terminal's two modes and the page agree on what a change is.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "game/okno.h"

namespace kravalon {

struct Zmena {
    enum Druh { zadna, pripsano, cela };
    Druh druh = zadna;
    std::size_t od = 0;  // the first line to draw: 0 for the whole pane
    explicit operator bool() const { return druh != zadna; }
};

class Sledovani {
public:
    // With `porovnat` a pane cleared and filled again with the lines it had counts as
    // unchanged (the lines drawn are kept to tell); without, any clear draws it whole.
    Sledovani() = default;
    explicit Sledovani(bool porovnat) : porovnat_(porovnat) {}

    // What changed in `p` since the last call; afterwards it counts as drawn.
    Zmena zmena(const Pane& p);
    // The next call answers the whole pane, whatever was drawn.
    void zapomen();

private:
    bool porovnat_ = false;
    Revize revize_;
    std::vector<std::string> radky_;  // the lines drawn, where `porovnat_`
};

}  // namespace kravalon
