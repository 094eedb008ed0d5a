// The transcript of a game: its journal replayed and written down as a reader follows it, in
// UTF-8. Each command as the game took it ("» " and the command line, or the menu item's word
// of the line protocol), then what the game answered: the boxes with the answer given, the
// captions of the side windows and the final window, the lines added to the command log and
// the room's description where it changed, the way the line protocol prints them.
#pragma once
#include <memory>
#include <string>

#include "game/denik.h"
#include "game/mista.h"

namespace kravalon {

// The game `denik` recorded, played again on the files of `mista` (the slot is not touched).
std::string zaznamHry(const Denik& denik, const Mista& mista);

// The same kept up to date with a running game: a journal that only grew since the last call is
// written on from where it was, any other (a command taken back, a game continued) from its start.
class PrubeznyZaznam {
public:
    explicit PrubeznyZaznam(Mista mista);
    ~PrubeznyZaznam();
    const std::string& text(const Denik& denik);

private:
    struct Prepis;
    Mista mista_;
    std::unique_ptr<Prepis> p_;
};

}  // namespace kravalon
