// The save slot: two files in one folder, "save_o.sav" (18 item states as little-endian
// 32-bit records) and "save_m.sav" (the room code's bytes). A save replaces both files or
// neither; a load reads both whole before it hands anything back. Bytes only: what the
// records and the room code mean is the game's business.
//
// Several instances of the game may share one folder. A save holds an exclusive lock on the
// folder (flock on the folder itself, so no lock file is left behind) from before it finishes
// an interrupted save until its last rename; a load holds a shared lock while it reads both
// files. Where the folder cannot be flock'ed (NFS), the lock is an fcntl lock on the file
// "save.lock" in the folder, which its last holder removes. Whoever finds the lock taken
// waits for it a few seconds, then gives up with "File access denied.". On a file system
// that cannot lock at all, both go on unlocked.
//
// The slot's files keep what the player gave them: a slot file that may not be written is
// not replaced either (the save ends with "File access denied."), and a replaced file keeps
// its mode.
#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kravalon::saves {

inline constexpr std::size_t pocetZaznamu = 18;
inline constexpr std::size_t delkaPredmetu = pocetZaznamu * 4;  // bytes of "save_o.sav"
// How much of "save_m.sav" a load reads. Every room code is far shorter, so whatever is cut
// off at this bound names no room either way; a file of any size loads in the same time.
inline constexpr std::size_t delkaMistnosti = 64;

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
// that put the files in place, the folder syncs). The temporary files are always made new:
// a stale one, or a link planted at its name, is removed first, never written through. A
// folder at any name of the slot is removed when empty, else moved aside to NAME.stray.
void uloz(const std::string& slozka, const Pozice& pozice);
// Reads the slot in `slozka`: the first 72 bytes of the item file, and the room file up to
// its first CR, byte 26 or end, within its first `delkaMistnosti` bytes. Nothing else is
// validated; a save file that is not a regular file (a folder, a FIFO, a device) is refused
// with "File access denied." without waiting on it.
Pozice nacti(const std::string& slozka);

// --- A slot kept beyond its folder ------------------------------------------------------------
// A front end that keeps the slot elsewhere too (the page: in the browser's storage, which the
// site's tabs share) takes part in every save and load. Each hook answers null, or the text of
// the error box that ends the save or load there.
struct Uloziste {
    // Before the first step of a save (`ulozit`) or a load: takes the lock that the instances
    // share; for a load it also brings the folder's files up to what is kept now.
    const char* (*zacni)(bool ulozit) = nullptr;
    // After the last step of a save: the pair as it now lies in the folder, written through.
    // Only once it is kept does the save succeed.
    const char* (*zapis)(std::string_view predmety, std::string_view mistnost) = nullptr;
    // After every save or load that `zacni` let begin, whatever came of it: lets the lock go.
    void (*skonci)() = nullptr;
};
// Installs the hooks (empty ones: the folder is all there is); returns the previous ones.
Uloziste nastavUloziste(const Uloziste& uloziste);

// --- Test seam -----------------------------------------------------------------------------
// Every file-system step of a save or a load first asks the hook; a nonzero answer makes the
// step fail with that errno, as if the system had refused it. A hook may also end the
// process there, to leave the folder exactly as a crash at that point would.
enum class Krok {
    zamceni,             // try to take the slot's lock; EWOULDBLOCK: another instance holds it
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
// How long a save or a load waits for the lock (five seconds unless set); returns the
// previous bound.
std::chrono::milliseconds nastavCekani(std::chrono::milliseconds cekani);

}  // namespace kravalon::saves
