// The save slot: two files in one folder, "save_o.sav" (18 item states as little-endian
// 32-bit records) and "save_m.sav" (the room code's bytes). A save replaces both files or
// neither; a load reads both whole before it hands anything back. Bytes only: what the
// records and the room code mean is the game's business.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace kravalon::saves {

inline constexpr std::size_t pocetZaznamu = 18;
inline constexpr std::size_t delkaPredmetu = pocetZaznamu * 4;  // bytes of "save_o.sav"

inline constexpr const char* souborPredmetu = "save_o.sav";
inline constexpr const char* souborMistnosti = "save_m.sav";
// While a save runs: the new item file, and the new room code before it is committed.
inline constexpr const char* novePredmety = "save_o.sav.new";
inline constexpr const char* rozepsanaMistnost = "save_m.sav.tmp";
// A committed save that is not yet in place. It exists only after both new files were
// written and synced, so its presence says "the new pair is the slot".
inline constexpr const char* potvrzenaMistnost = "save_m.sav.new";

struct Pozice {
    std::array<std::int32_t, pocetZaznamu> zaznamy{};  // in the order of the records
    std::string mistnost;                              // bytes, no line end

    bool operator==(const Pozice&) const = default;
};

// A failed file operation. The message is the error box text ("Disk full.").
class Chyba : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the slot in `slozka` (which must exist). Whatever fails, the slot stays one whole game:
// the previous one, or the new one when only the steps after the commit failed (the renames
// that put the files in place, the folder syncs).
void uloz(const std::string& slozka, const Pozice& pozice);
// Reads the slot in `slozka`: the first 72 bytes of the item file, and the room file up to
// its first CR, byte 26 or end. Nothing is validated.
Pozice nacti(const std::string& slozka);

// --- Test seam -----------------------------------------------------------------------------
// Every file-system step of a save or a load first asks the hook; a nonzero answer makes the
// step fail with that errno, as if the system had refused it. A hook may also end the
// process there, to leave the folder exactly as a crash at that point would.
enum class Krok {
    otevreni,            // open a file (for writing or for reading)
    zapis,               // write to it
    synchronizace,       // fsync a file
    zavreni,             // close a file
    cteni,               // read from it
    potvrzeni,           // rename the written room file to its committed name
    synchronizaceSlozky, // fsync the folder after renames
    presunPredmetu,      // rename the new item file over "save_o.sav"
    presunMistnosti,     // rename the committed room file over "save_m.sav"
};
struct Udalost {
    Krok krok;
    std::string soubor;  // the file name inside the folder; empty for the folder itself
};
using Zasah = std::function<int(const Udalost&)>;
// Installs the hook (an empty one removes it); returns the previous one.
Zasah nastavZasah(Zasah zasah);

}  // namespace kravalon::saves
