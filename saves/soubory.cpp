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

Uloziste& uloziste() {
    static Uloziste u;
    return u;
}

// The kept slot's part of one save or load: begun on construction, ended on destruction.
class SUlozistem {
public:
    explicit SUlozistem(bool ulozit) {
        const Uloziste& u = uloziste();
        if (!u.zacni) return;
        if (const char* chyba = u.zacni(ulozit)) throw Chyba(chyba);
        skonci_ = u.skonci;
    }
    ~SUlozistem() {
        if (skonci_) skonci_();
    }
    SUlozistem(const SUlozistem&) = delete;
    SUlozistem& operator=(const SUlozistem&) = delete;

private:
    void (*skonci_)() = nullptr;
};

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

// Locked in place of the folder where the folder cannot be locked; there only while held.
constexpr const char* zamek = "save.lock";
// A lock of the open file rather than of the process, where the system has them.
#ifdef F_OFD_SETLK
constexpr int ofdZamek = F_OFD_SETLK;
#else
constexpr int ofdZamek = F_SETLK;
#endif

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
        odemkni();
        if (fd_ >= 0) ::close(fd_);  // releases the folder's lock
    }
    Slozka(const Slozka&) = delete;
    Slozka& operator=(const Slozka&) = delete;

    // Opens the folder and takes the slot's lock, for a save (`vyhradne`) or a load, waiting a
    // bounded time for it. The lock is a flock on the folder; where the folder cannot be
    // flock'ed (an exclusive flock on NFS wants a file open for writing, and a folder opens
    // only for reading), a lock file in the folder is locked with fcntl instead. Every
    // instance on one file system makes the same choice, since a load too tries for the
    // exclusive lock first. A file system that cannot lock at all is used unlocked.
    void zamkni(bool vyhradne) {
        do fd_ = ::open(cesta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) selhani(errno);
        const auto konec = std::chrono::steady_clock::now() + cekani();
        for (;;) {
            int e = 0;
            if (const Zasah& z = zasah()) e = z(Udalost{Krok::zamceni, ""});
            if (e == 0) e = zamkniSlozku(vyhradne);
            if (e == 0 || e == EINTR) {
                if (e == 0) return;
                continue;
            }
            if (e != EWOULDBLOCK) break;
            pockej(konec);
        }
        zamkniSoubor(vyhradne, konec);
    }
    bool otevrena() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    std::string operator()(std::string_view soubor) const {
        return cesta_ + (cesta_.back() == '/' ? "" : "/") + std::string(soubor);
    }

    // What is at `soubor`: its lstat, or false when nothing is.
    bool stav(std::string_view soubor, struct stat& st) const {
        if (::fstatat(fd_, std::string(soubor).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return true;
        if (errno == ENOENT || errno == ENOTDIR) return false;
        selhani(errno);
    }
    // A regular file is at `soubor`: only such a file is part of a slot or marks a commit.
    bool jeSoubor(std::string_view soubor) const {
        struct stat st;
        return stav(soubor, st) && S_ISREG(st.st_mode);
    }
    // A file of the slot that may not be written is not replaced either: the save stops with
    // "File access denied." as writing into it would. A link is replaced, never followed.
    void smiPrepsat(std::string_view soubor) const {
        if (!jeSoubor(soubor)) return;
        // Only a refusal counts: a system that cannot tell leaves it to the save's own steps.
        if (::faccessat(fd_, std::string(soubor).c_str(), W_OK, AT_EACCESS) != 0 &&
            (errno == EACCES || errno == EPERM || errno == EROFS))
            selhani(errno);
    }
    // A folder left at a name the save needs for a file, by accident or on purpose: removed
    // when it is empty, otherwise moved aside (its contents kept) under a name of its own.
    void odklidSlozku(std::string_view soubor) const {
        struct stat st;
        if (!stav(soubor, st) || !S_ISDIR(st.st_mode)) return;
        const std::string jmeno(soubor);
        if (::unlinkat(fd_, jmeno.c_str(), AT_REMOVEDIR) == 0) return;
        if (errno != ENOTEMPTY && errno != EEXIST) selhani(errno);
        for (int i = 1; i < 100; ++i) {
            const std::string stranou = jmeno + ".stray" + (i > 1 ? std::to_string(i) : "");
            struct stat jiny;
            if (stav(stranou, jiny)) continue;  // taken: the next name
            if (::renameat(fd_, jmeno.c_str(), fd_, stranou.c_str()) == 0) return;
            selhani(errno);
        }
        selhani(EEXIST);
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
    void pockej(std::chrono::steady_clock::time_point konec) const {
        if (std::chrono::steady_clock::now() >= konec) selhani(obsazeno);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // 0, or the errno of the flock. A load makes sure the exclusive lock is possible here
    // before it settles for a shared one.
    int zamkniSlozku(bool vyhradne) const {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            if (vyhradne || ::flock(fd_, LOCK_SH | LOCK_NB) == 0) return 0;
            return errno;
        }
        if (errno != EWOULDBLOCK || vyhradne) return errno;
        return ::flock(fd_, LOCK_SH | LOCK_NB) == 0 ? 0 : errno;
    }

    // The lock file's lock, held on the file that has the name: whoever held the lock before
    // may have removed the file meanwhile, and a lock on a removed file keeps nobody out.
    void zamkniSoubor(bool vyhradne, std::chrono::steady_clock::time_point konec) {
        for (;;) {
            int e = 0;
            if (const Zasah& z = zasah()) e = z(Udalost{Krok::zamceni, zamek});
            int fd = -1;
            if (e == 0) {
                fd = ::openat(fd_, zamek, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
                // A load from a folder it may not write to: the lock file as it is, if any.
                if (fd < 0 && !vyhradne && (errno == EACCES || errno == EROFS || errno == EPERM))
                    fd = ::openat(fd_, zamek, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
                if (fd < 0) {
                    // No lock file, and none can be made: nobody saves into this folder.
                    if (!vyhradne && errno == ENOENT) return;
                    e = errno;
                } else {
                    struct flock l {};
                    l.l_type = vyhradne ? F_WRLCK : F_RDLCK;
                    l.l_whence = SEEK_SET;
                    int r = ::fcntl(fd, ofdZamek, &l);
                    if (r != 0 && errno == EINVAL) r = ::fcntl(fd, F_SETLK, &l);  // a kernel without them
                    if (r != 0) e = errno == EACCES ? EWOULDBLOCK : errno;
                }
            }
            if (e == 0) {
                struct stat drzeny, jmeno;
                if (::fstat(fd, &drzeny) == 0 && ::fstatat(fd_, zamek, &jmeno, AT_SYMLINK_NOFOLLOW) == 0 &&
                    drzeny.st_dev == jmeno.st_dev && drzeny.st_ino == jmeno.st_ino) {
                    zamek_ = fd;
                    vyhradne_ = vyhradne;
                    return;
                }
                ::close(fd);
                continue;
            }
            if (fd >= 0) ::close(fd);
            if (e == EINTR) continue;
            if (e != EWOULDBLOCK && e != EAGAIN) return;  // no lock works here: unlocked, as ever
            pockej(konec);
        }
    }

    // Lets the lock file go. Its last holder removes it, while it still holds it, so that
    // only a crash leaves it behind (and the next holder removes it then).
    void odemkni() {
        if (zamek_ < 0) return;
        struct flock l {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        if (vyhradne_ || ::fcntl(zamek_, ofdZamek, &l) == 0) ::unlinkat(fd_, zamek, 0);
        ::close(std::exchange(zamek_, -1));
    }

    std::string cesta_;
    int fd_ = -1;
    int zamek_ = -1;  // the lock file, where the folder cannot be locked
    bool vyhradne_ = false;
};

class Soubor {
public:
    // A temporary file of a save, made new: whatever has its name (a stale file, a symlink or
    // a hard link planted there, an empty folder) is removed first, and the file is created
    // exclusively, so no write ever goes through a link to a file outside the slot. It gets
    // the mode (and where it may, the owner) of the file `nahradi` it will replace.
    static Soubor novy(const Slozka& slozka, std::string_view jmeno, std::string_view nahradi) {
        Soubor f(jmeno);
        smi(Krok::otevreni, f.jmeno_);
        slozka.odklidSlozku(f.jmeno_);
        if (::unlinkat(slozka.fd(), f.jmeno_.c_str(), 0) != 0 && errno != ENOENT) selhani(errno);
        struct stat puvodni;
        const bool je = slozka.stav(nahradi, puvodni) && S_ISREG(puvodni.st_mode);
        const mode_t rezim = je ? (puvodni.st_mode & 0777) : 0666;
        do f.fd_ = ::openat(slozka.fd(), f.jmeno_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rezim);
        while (f.fd_ < 0 && errno == EINTR);
        if (f.fd_ < 0) selhani(errno);
        if (je) {
            // The creation mask may have taken bits away; another owner is kept where this
            // user may give the file to it (root, or a group of its own). Best effort: the
            // file is the save's all the same.
            (void)::fchmod(f.fd_, rezim);
            struct stat novy;
            if (::fstat(f.fd_, &novy) == 0 && (novy.st_uid != puvodni.st_uid || novy.st_gid != puvodni.st_gid) &&
                ::fchown(f.fd_, puvodni.st_uid, puvodni.st_gid) != 0)
                (void)!::fchown(f.fd_, static_cast<uid_t>(-1), puvodni.st_gid);
        }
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

void zapisCely(const Slozka& slozka, std::string_view jmeno, std::string_view nahradi, std::string_view obsah) {
    Soubor f = Soubor::novy(slozka, jmeno, nahradi);
    f.zapis(obsah);
    f.synchronizuj();
    f.zavri();
}

// Finishes a save that was committed but interrupted before its files were in place. Only a
// regular file marks the commit: anything else at its name was never written by a save.
void dokonci(const Slozka& slozka) {
    if (!slozka.jeSoubor(potvrzenaMistnost)) {
        slozka.odklidSlozku(potvrzenaMistnost);
        slozka.smaz(potvrzenaMistnost);
        return;
    }
    if (slozka.jeSoubor(novePredmety))
        slozka.prejmenuj(Krok::presunPredmetu, novePredmety, souborPredmetu);
    slozka.prejmenuj(Krok::presunMistnosti, potvrzenaMistnost, souborMistnosti);
    slozka.synchronizuj();
}

// The item file's 72 bytes: the records, little-endian.
std::string predmetyBajty(const Pozice& pozice) {
    std::string predmety(delkaPredmetu, '\0');
    for (std::size_t i = 0; i < pocetZaznamu; ++i) {
        const auto v = static_cast<std::uint32_t>(pozice.zaznamy[i]);
        for (std::size_t b = 0; b < 4; ++b) predmety[4 * i + b] = static_cast<char>(v >> (8 * b));
    }
    return predmety;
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
Uloziste nastavUloziste(const Uloziste& u) { return std::exchange(uloziste(), u); }
std::chrono::milliseconds nastavCekani(std::chrono::milliseconds c) { return std::exchange(cekani(), c); }

void uloz(const std::string& cesta, const Pozice& pozice) {
    const SUlozistem drzeno(true);
    Slozka slozka(cesta);
    try {
        slozka.zamkni(true);
        for (const char* f : {souborPredmetu, souborMistnosti}) slozka.smiPrepsat(f);
        dokonci(slozka);
        // A folder at a slot name: the renames below could not replace it.
        for (const char* f : {souborPredmetu, souborMistnosti}) slozka.odklidSlozku(f);

        const std::string predmety = predmetyBajty(pozice);
        try {
            zapisCely(slozka, novePredmety, souborPredmetu, predmety);
            zapisCely(slozka, rozepsanaMistnost, souborMistnosti, pozice.mistnost);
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
    if (const auto zapis = uloziste().zapis) {
        if (const char* chyba = zapis(predmetyBajty(pozice), pozice.mistnost)) throw Chyba(chyba);
    }
}

Pozice nacti(const std::string& cesta) {
    const SUlozistem drzeno(false);
    Slozka slozka(cesta);
    try {
        slozka.zamkni(false);
        std::string_view jmenoPredmetu = souborPredmetu, jmenoMistnosti = souborMistnosti;
        if (slozka.jeSoubor(potvrzenaMistnost)) {
            jmenoMistnosti = potvrzenaMistnost;
            if (slozka.jeSoubor(novePredmety)) jmenoPredmetu = novePredmety;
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
