// What the terminal keeps of a game beside the save slot: the journal of the game in progress
// in the player's game folder, so that the next run can continue it, and the transcript asked
// for with --zaznam. Neither touches the save slot.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/denik.h"
#include "game/hra.h"
#include "ui/zaznam_hry.h"

namespace kravalon {

// The journal's file in the game folder, next to save/.
inline constexpr const char* souborRozehrane = "rozehrana.hra";

// What the last run left: a game with a command in it to offer, or nothing; `vada` is the one
// line to show when a file is there but cannot be used (cut, corrupt, another version, too big).
struct Rozehrana {
    std::optional<Denik> denik;
    std::string vada;
};
// The journal is replayed once on the files of `mista` to tell.
Rozehrana ctiRozehranou(const std::string& cesta, const Mista& mista = {});

// Replaces `cesta` with `obsah` whole: written to a temporary name beside it, renamed over it,
// so that the program ending at any moment leaves the old file or the new one; `synchronizovat`
// syncs the file before the rename and the folder after it, so that a crash of the system does
// too. False when any step failed (the old file then stays).
bool zapisCely(const std::string& cesta, std::string_view obsah, bool synchronizovat = true);

// Keeps the files up to date with a running game: after each event, what changed is written.
class SouboryHry {
public:
    std::string denik;   // the journal's file; empty for none
    std::string zaznam;  // the transcript's file; empty for none
    Mista mista;         // where the transcript's replay reads the description files
    // While the last run's file is offered, or could not be used (it may be another version's),
    // it is not written over until this run has a command of its own.
    bool chranit = false;

    // After an event; false when a file could not be written (said once by the caller).
    bool po(const Hra& hra);

private:
    std::uint64_t revize_ = UINT64_MAX;
    std::unique_ptr<PrubeznyZaznam> prepis_;
    std::string zapsano_;  // the transcript as its file holds it
    bool maZaznam_ = false;
};

}  // namespace kravalon
