// The save slot on disk.
//
// A save must never cost the player the previous slot, and the two files must always belong
// to the same game. So a save writes the new item file and the new room file beside the old
// ones, syncs them, and commits by one rename: the room file gets its committed name
// "save_m.sav.new". Only then are the new files renamed over the old pair. Whoever finds a
// committed room file knows that the new pair is complete: a load reads the new files in
// place of the old ones, and the next save first finishes the renames. Interrupted before the
// commit, the old pair is the slot; after it, the new pair is, whatever step came last.
//
// All this holds for one instance at a time: the folder's lock keeps a second instance out of
// a running save, and a save out of a running load, which reads the two files as one pair.
#include "saves/soubory.h"

#include "base/soubor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <thread>
#include <utility>

namespace kravalon::saves {
namespace {

Zasah& zasah() {
    static Zasah z;
    return z;
}

std::chrono::milliseconds& cekani() {
    static std::chrono::milliseconds c{5000};
    return c;
}

// A failed step, by errno, or one of the codes below.
struct Selhani {
    int cislo;
};
constexpr int kratky = -1;     // an item file with fewer than 72 bytes
constexpr int obsazeno = -2;   // the lock stayed with another instance
constexpr int neniSoubor = -3; // a save file that is no regular file

[[noreturn]] void selhani(int cislo) { throw Selhani{cislo}; }

// Lets the test hook refuse a step.
void smi(Krok krok, std::string_view soubor) {
    if (const Zasah& z = zasah()) {
        if (const int e = z(Udalost{krok, std::string(soubor)})) selhani(e);
    }
}

// The save folder, held open for the whole save or load: the lock lives on it, and every file
// is named relative to it, so the folder cannot change under a running save.
class Slozka {
public:
    explicit Slozka(const std::string& cesta) : cesta_(cesta.empty() ? "." : cesta) {}
    ~Slozka() {
        if (fd_ >= 0) ::close(fd_);  // releases the lock
    }
    Slozka(const Slozka&) = delete;
    Slozka& operator=(const Slozka&) = delete;

    // Opens the folder and takes its lock, LOCK_EX or LOCK_SH, waiting a bounded time for it.
    // A file system that cannot lock at all is used unlocked, as it always was.
    void zamkni(int druh) {
        do fd_ = ::open(cesta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) selhani(errno);
        const auto konec = std::chrono::steady_clock::now() + cekani();
        for (;;) {
            int e = 0;
            if (const Zasah& z = zasah()) e = z(Udalost{Krok::zamceni, ""});
            if (e == 0) {
                if (::flock(fd_, druh | LOCK_NB) == 0) return;
                e = errno;
            }
            if (e == EINTR) continue;
            if (e != EWOULDBLOCK) return;
            if (std::chrono::steady_clock::now() >= konec) selhani(obsazeno);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    bool otevrena() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    std::string operator()(std::string_view soubor) const {
        return cesta_ + (cesta_.back() == '/' ? "" : "/") + std::string(soubor);
    }

    bool existuje(std::string_view soubor) const {
        struct stat st;
        if (::fstatat(fd_, std::string(soubor).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return true;
        if (errno == ENOENT || errno == ENOTDIR) return false;
        selhani(errno);
    }
    void prejmenuj(Krok krok, std::string_view z, std::string_view na) const {
        smi(krok, z);
        if (::renameat(fd_, std::string(z).c_str(), fd_, std::string(na).c_str()) != 0) selhani(errno);
    }
    // Makes the renames so far durable before the next ones.
    void synchronizuj() const {
        smi(Krok::synchronizaceSlozky, "");
        if (::fsync(fd_) != 0 && errno != EINVAL) selhani(errno);  // EINVAL: cannot sync folders
    }
    // Best effort: the file may well not exist.
    void smaz(std::string_view soubor) const { ::unlinkat(fd_, std::string(soubor).c_str(), 0); }

private:
    std::string cesta_;
    int fd_ = -1;
};

class Soubor {
public:
    // A temporary file of a save, made new: whatever has its name (a stale file, a symlink or
    // a hard link planted there) is removed first, and the file is created exclusively, so no
    // write ever goes through a link to a file outside the slot.
    static Soubor novy(const Slozka& slozka, std::string_view jmeno) {
        Soubor f(jmeno);
        smi(Krok::otevreni, f.jmeno_);
        if (::unlinkat(slozka.fd(), f.jmeno_.c_str(), 0) != 0 && errno != ENOENT) selhani(errno);
        do f.fd_ = ::openat(slozka.fd(), f.jmeno_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        while (f.fd_ < 0 && errno == EINTR);
        if (f.fd_ < 0) selhani(errno);
        return f;
    }
    // A save file to read, through the program's file reader: opened without blocking (a
    // FIFO would wait for a writer for ever), and only a regular file (a device or a FIFO has
    // no end to read to; a folder answers EISDIR).
    static Soubor kCteni(const Slozka& slozka, std::string_view jmeno) {
        Soubor f(jmeno);
        smi(Krok::otevreni, f.jmeno_);
        const int fd = otevriSoubor(slozka(f.jmeno_).c_str());
        if (fd == -EINVAL) selhani(neniSoubor);
        if (fd < 0) selhani(-fd);
        f.fd_ = fd;
        return f;
    }
    ~Soubor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Soubor(Soubor&& o) noexcept : jmeno_(std::move(o.jmeno_)), fd_(std::exchange(o.fd_, -1)) {}
    Soubor& operator=(Soubor&&) = delete;

    void zapis(std::string_view data) {
        while (!data.empty()) {
            smi(Krok::zapis, jmeno_);
            const ssize_t n = ::write(fd_, data.data(), data.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                selhani(errno);
            }
            data.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    // The first `n` bytes, or the whole file when it is shorter.
    std::string cti(std::size_t n) {
        smi(Krok::cteni, jmeno_);
        std::string obsah;
        if (const int e = ctiZ(fd_, obsah, n)) selhani(e);
        return obsah;
    }
    void synchronizuj() {
        smi(Krok::synchronizace, jmeno_);
        if (::fsync(fd_) != 0 && errno != EINVAL) selhani(errno);
    }
    // A close can report a write that failed late (a full disk on a network share).
    void zavri() {
        smi(Krok::zavreni, jmeno_);
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 && errno != EINTR) selhani(errno);
    }

private:
    explicit Soubor(std::string_view jmeno) : jmeno_(jmeno) {}

    std::string jmeno_;
    int fd_ = -1;
};

void zapisCely(const Slozka& slozka, std::string_view jmeno, std::string_view obsah) {
    Soubor f = Soubor::novy(slozka, jmeno);
    f.zapis(obsah);
    f.synchronizuj();
    f.zavri();
}

// Finishes a save that was committed but interrupted before its files were in place.
void dokonci(const Slozka& slozka) {
    if (!slozka.existuje(potvrzenaMistnost)) return;
    if (slozka.existuje(novePredmety))
        slozka.prejmenuj(Krok::presunPredmetu, novePredmety, souborPredmetu);
    slozka.prejmenuj(Krok::presunMistnosti, potvrzenaMistnost, souborMistnosti);
    slozka.synchronizuj();
}

std::string text(int cislo, bool nacitani, const Slozka& slozka) {
    switch (cislo) {
        case kratky: return "Read beyond end of file.";
        // The slot in use by another instance, like a file another program holds open; and
        // a save file that cannot be read as one.
        case obsazeno:
        case neniSoubor: return "File access denied.";
        // A missing file in an existing folder can only happen to a load; a missing
        // folder is a bad name, for a save as for a load.
        case ENOENT: return nacitani && slozka.otevrena() ? "File not found." : "Invalid filename.";
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return "Invalid filename.";
        case EMFILE:
        case ENFILE: return "Too many open files.";
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return "File access denied.";
        case ENOSPC:
        case EDQUOT: return "Disk full.";
        default: return "I/O error " + std::to_string(cislo) + ".";
    }
}

}  // namespace

Zasah nastavZasah(Zasah z) { return std::exchange(zasah(), std::move(z)); }
std::chrono::milliseconds nastavCekani(std::chrono::milliseconds c) { return std::exchange(cekani(), c); }

void uloz(const std::string& cesta, const Pozice& pozice) {
    Slozka slozka(cesta);
    try {
        slozka.zamkni(LOCK_EX);
        dokonci(slozka);

        std::string predmety(delkaPredmetu, '\0');
        for (std::size_t i = 0; i < pocetZaznamu; ++i) {
            const auto v = static_cast<std::uint32_t>(pozice.zaznamy[i]);
            for (std::size_t b = 0; b < 4; ++b) predmety[4 * i + b] = static_cast<char>(v >> (8 * b));
        }
        try {
            zapisCely(slozka, novePredmety, predmety);
            zapisCely(slozka, rozepsanaMistnost, pozice.mistnost);
            slozka.prejmenuj(Krok::potvrzeni, rozepsanaMistnost, potvrzenaMistnost);
        } catch (const Selhani&) {
            slozka.smaz(novePredmety);
            slozka.smaz(rozepsanaMistnost);
            throw;
        }
        // Committed: from here on the new pair is the slot, even if a step below fails.
        slozka.synchronizuj();
        slozka.prejmenuj(Krok::presunPredmetu, novePredmety, souborPredmetu);
        slozka.prejmenuj(Krok::presunMistnosti, potvrzenaMistnost, souborMistnosti);
        slozka.synchronizuj();
    } catch (const Selhani& s) {
        throw Chyba(text(s.cislo, false, slozka));
    }
}

Pozice nacti(const std::string& cesta) {
    Slozka slozka(cesta);
    try {
        slozka.zamkni(LOCK_SH);
        std::string_view jmenoPredmetu = souborPredmetu, jmenoMistnosti = souborMistnosti;
        if (slozka.existuje(potvrzenaMistnost)) {
            jmenoMistnosti = potvrzenaMistnost;
            if (slozka.existuje(novePredmety)) jmenoPredmetu = novePredmety;
        }

        Pozice p;
        {
            Soubor f = Soubor::kCteni(slozka, jmenoPredmetu);
            const std::string bajty = f.cti(delkaPredmetu);
            if (bajty.size() < delkaPredmetu) selhani(kratky);
            f.zavri();
            for (std::size_t i = 0; i < pocetZaznamu; ++i) {
                std::uint32_t v = 0;
                for (std::size_t b = 0; b < 4; ++b)
                    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bajty[4 * i + b])) << (8 * b);
                p.zaznamy[i] = static_cast<std::int32_t>(v);
            }
        }
        {
            Soubor f = Soubor::kCteni(slozka, jmenoMistnosti);
            p.mistnost = f.cti(delkaMistnosti);
            p.mistnost.resize(std::min(p.mistnost.size(), p.mistnost.find_first_of(std::string_view("\r\x1a", 2))));
            f.zavri();
        }
        return p;
    } catch (const Selhani& s) {
        throw Chyba(text(s.cislo, true, slozka));
    }
}

}  // namespace kravalon::saves
