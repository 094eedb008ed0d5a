// The save slot on disk.
//
// A save must never cost the player the previous slot, and the two files must always belong
// to the same game. So a save writes the new item file and the new room file beside the old
// ones, syncs them, and commits by one rename: the room file gets its committed name
// "save_m.sav.new". Only then are the new files renamed over the old pair. Whoever finds a
// committed room file knows that the new pair is complete: a load reads the new files in
// place of the old ones, and the next save first finishes the renames. Interrupted before the
// commit, the old pair is the slot; after it, the new pair is, whatever step came last.
#include "saves/soubory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

namespace kravalon::saves {
namespace {

Zasah& zasah() {
    static Zasah z;
    return z;
}

// A failed step, by errno; `kratky` for an item file with fewer than 72 bytes.
struct Selhani {
    int cislo;
};
constexpr int kratky = -1;

[[noreturn]] void selhani(int cislo) { throw Selhani{cislo}; }

// Lets the test hook refuse a step.
void smi(Krok krok, std::string_view soubor) {
    if (const Zasah& z = zasah()) {
        if (const int e = z(Udalost{krok, std::string(soubor)})) selhani(e);
    }
}

class Slozka {
public:
    explicit Slozka(const std::string& cesta) : cesta_(cesta.empty() ? "." : cesta) {
        if (cesta_.back() != '/') cesta_ += '/';
    }
    std::string operator()(std::string_view soubor) const { return cesta_ + std::string(soubor); }
    const std::string& cesta() const { return cesta_; }

    bool jeSlozka() const {
        struct stat st;
        return ::stat(cesta_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    bool existuje(std::string_view soubor) const {
        struct stat st;
        if (::lstat((*this)(soubor).c_str(), &st) == 0) return true;
        if (errno == ENOENT || errno == ENOTDIR) return false;
        selhani(errno);
    }
    void prejmenuj(Krok krok, std::string_view z, std::string_view na) const {
        smi(krok, z);
        if (::rename((*this)(z).c_str(), (*this)(na).c_str()) != 0) selhani(errno);
    }
    // Makes the renames so far durable before the next ones.
    void synchronizuj() const {
        smi(Krok::synchronizaceSlozky, "");
        int fd;
        do fd = ::open(cesta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) selhani(errno);
        const int r = ::fsync(fd);
        const int e = errno;
        ::close(fd);
        if (r != 0 && e != EINVAL) selhani(e);  // EINVAL: the file system cannot sync folders
    }
    // Best effort: the file may well not exist.
    void smaz(std::string_view soubor) const { ::unlink((*this)(soubor).c_str()); }

private:
    std::string cesta_;
};

class Soubor {
public:
    Soubor(const Slozka& slozka, std::string_view jmeno, int priznaky) : jmeno_(jmeno) {
        smi(Krok::otevreni, jmeno_);
        const std::string cesta = slozka(jmeno_);
        do fd_ = ::open(cesta.c_str(), priznaky | O_CLOEXEC, 0666);
        while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) selhani(errno);
    }
    ~Soubor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Soubor(const Soubor&) = delete;
    Soubor& operator=(const Soubor&) = delete;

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
    // Up to `n` bytes; fewer only at the end of the file.
    std::size_t cti(char* kam, std::size_t n) {
        std::size_t precteno = 0;
        while (precteno < n) {
            smi(Krok::cteni, jmeno_);
            const ssize_t r = ::read(fd_, kam + precteno, n - precteno);
            if (r < 0) {
                if (errno == EINTR) continue;
                selhani(errno);
            }
            if (r == 0) break;
            precteno += static_cast<std::size_t>(r);
        }
        return precteno;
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
    std::string jmeno_;
    int fd_ = -1;
};

void zapisCely(const Slozka& slozka, std::string_view jmeno, std::string_view obsah) {
    Soubor f(slozka, jmeno, O_WRONLY | O_CREAT | O_TRUNC);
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
        // A missing file in an existing folder can only happen to a load; a missing
        // folder is a bad name, for a save as for a load.
        case ENOENT: return nacitani && slozka.jeSlozka() ? "File not found." : "Invalid filename.";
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

void uloz(const std::string& cesta, const Pozice& pozice) {
    const Slozka slozka(cesta);
    try {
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
    const Slozka slozka(cesta);
    try {
        std::string_view jmenoPredmetu = souborPredmetu, jmenoMistnosti = souborMistnosti;
        if (slozka.existuje(potvrzenaMistnost)) {
            jmenoMistnosti = potvrzenaMistnost;
            if (slozka.existuje(novePredmety)) jmenoPredmetu = novePredmety;
        }

        Pozice p;
        {
            Soubor f(slozka, jmenoPredmetu, O_RDONLY);
            char bajty[delkaPredmetu];
            if (f.cti(bajty, sizeof bajty) < sizeof bajty) selhani(kratky);
            f.zavri();
            for (std::size_t i = 0; i < pocetZaznamu; ++i) {
                std::uint32_t v = 0;
                for (std::size_t b = 0; b < 4; ++b)
                    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bajty[4 * i + b])) << (8 * b);
                p.zaznamy[i] = static_cast<std::int32_t>(v);
            }
        }
        {
            Soubor f(slozka, jmenoMistnosti, O_RDONLY);
            char blok[256];
            bool konec = false;
            while (!konec) {
                const std::size_t n = f.cti(blok, sizeof blok);
                const std::string_view cast(blok, n);
                const std::size_t stop = cast.find_first_of(std::string_view("\r\x1a", 2));
                p.mistnost.append(cast.substr(0, stop));
                konec = stop != std::string_view::npos || n < sizeof blok;
            }
            f.zavri();
        }
        return p;
    } catch (const Selhani& s) {
        throw Chyba(text(s.cislo, true, slozka));
    }
}

}  // namespace kravalon::saves
