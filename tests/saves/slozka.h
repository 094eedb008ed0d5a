// Throw-away save folders for the save tests, with the faults a real disk can have:
// a folder that is full, read-only or missing, and a hook on every file-system step.
#pragma once
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "saves/soubory.h"

namespace kravalon::saves {
// A slot in a failed expectation: its room code and records, not its bytes.
inline void PrintTo(const Pozice& p, std::ostream* os) {
    *os << '"' << p.mistnost << "\" {";
    for (std::size_t i = 0; i < p.zaznamy.size(); ++i) *os << (i ? ", " : "") << p.zaznamy[i];
    *os << '}';
}
}  // namespace kravalon::saves

namespace kravalon::test {

namespace fs = std::filesystem;

// A new, empty folder that no process had before. A pid and a counter are not enough: a test
// that ends its process on purpose leaves its folder behind, and a later test process can get
// the same pid.
inline fs::path unikatni(std::string_view co) {
    std::string vzor = (fs::temp_directory_path() / ("kravalon-" + std::string(co) + "-XXXXXX")).string();
    if (!::mkdtemp(vzor.data()))
        throw fs::filesystem_error("mkdtemp", vzor, std::error_code(errno, std::generic_category()));
    return vzor;
}

// A folder of its own under the temp folder, removed afterwards. With `velikost`, the
// folder is a tmpfs of that many kilobytes, when this process may mount one.
class DocasnaSlozka {
public:
    explicit DocasnaSlozka(int velikost = 0) : dir_(unikatni("save")) {
        fs::create_directories(dir_);
        if (velikost == 0) return;
        moznosti_ = "size=" + std::to_string(velikost) + "k";
        if (::geteuid() != 0) {
            proc_ = "mounting a tmpfs needs root";
        } else if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, moznosti_.c_str()) != 0) {
            proc_ = std::string("mount -t tmpfs failed: ") + std::strerror(errno);
        } else {
            tmpfs_ = true;
        }
    }
    ~DocasnaSlozka() {
        ::chmod(dir_.c_str(), 0755);
        if (tmpfs_) ::umount2(dir_.c_str(), MNT_DETACH);
        std::error_code e;
        fs::remove_all(dir_, e);
    }
    DocasnaSlozka(const DocasnaSlozka&) = delete;
    DocasnaSlozka& operator=(const DocasnaSlozka&) = delete;

    bool tmpfs() const { return tmpfs_; }
    // Why the tmpfs could not be had.
    const std::string& proc() const { return proc_; }

    std::string cesta() const { return dir_.string() + "/"; }
    fs::path operator/(std::string_view soubor) const { return dir_ / soubor; }

    std::string cti(std::string_view soubor) const {
        std::ifstream f(dir_ / soubor, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    void zapis(std::string_view soubor, std::string_view obsah) const {
        std::ofstream(dir_ / soubor, std::ios::binary) << obsah;
    }
    std::set<std::string> soubory() const {
        std::set<std::string> s;
        for (const auto& e : fs::directory_iterator(dir_)) s.insert(e.path().filename().string());
        return s;
    }

    // Makes the folder refuse writes: a read-only remount for a tmpfs, as root ignores
    // permissions; mode 0555 otherwise. False when neither takes effect.
    bool jenProCteni() {
        if (tmpfs_)
            return ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, moznosti_.c_str()) == 0;
        if (::geteuid() == 0) return false;
        return ::chmod(dir_.c_str(), 0555) == 0;
    }
    // Fills the file system until nothing more can be written.
    void zaplnit() const {
        const int fd = ::open((dir_ / "vypln").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string blok(4096, 'x');
        while (::write(fd, blok.data(), blok.size()) > 0) {}
        const char jeden = 'x';
        while (::write(fd, &jeden, 1) > 0) {}
        ::close(fd);
    }

private:
    fs::path dir_;
    std::string moznosti_, proc_;
    bool tmpfs_ = false;
};

// A hook on the file-system steps of saving and loading, for the scope of one test.
class Zasah {
public:
    explicit Zasah(saves::Zasah z) : predchozi_(saves::nastavZasah(std::move(z))) {}
    ~Zasah() { saves::nastavZasah(std::move(predchozi_)); }
    Zasah(const Zasah&) = delete;
    Zasah& operator=(const Zasah&) = delete;

private:
    saves::Zasah predchozi_;
};

// Fails every step `krok` on file `soubor` (any file when empty) with `cislo`.
inline saves::Zasah selze(saves::Krok krok, std::string soubor, int cislo) {
    return [=](const saves::Udalost& u) {
        return u.krok == krok && (soubor.empty() || u.soubor == soubor) ? cislo : 0;
    };
}

// Runs `f` in a child process that dies, as in a crash, just before the first file-system step
// for which `kdy` holds. True when the child got that far and died there.
template <class P, class F> bool spadni(P kdy, F&& f) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        saves::nastavZasah([&](const saves::Udalost& u) {
            if (kdy(u)) ::_exit(0);
            return 0;
        });
        f();
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The same, just before step number `n` (counted from 0).
template <class F> bool spadniPred(std::size_t n, F&& f) {
    std::size_t k = 0;
    return spadni([&](const saves::Udalost&) { return k++ == n; }, std::forward<F>(f));
}

// The open-file limit used up for the scope of one test: every open fails with EMFILE.
class BezDeskriptoru {
public:
    BezDeskriptoru() {
        ::getrlimit(RLIMIT_NOFILE, &puvodni_);
        rlimit nizsi = puvodni_;
        nizsi.rlim_cur = std::min<rlim_t>(puvodni_.rlim_cur, 64);
        ::setrlimit(RLIMIT_NOFILE, &nizsi);
        for (;;) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                vycerpano_ = errno == EMFILE;
                break;
            }
            otevrene_.push_back(fd);
        }
    }
    ~BezDeskriptoru() {
        for (const int fd : otevrene_) ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &puvodni_);
    }
    BezDeskriptoru(const BezDeskriptoru&) = delete;
    BezDeskriptoru& operator=(const BezDeskriptoru&) = delete;
    bool vycerpano() const { return vycerpano_; }

private:
    rlimit puvodni_{};
    std::vector<int> otevrene_;
    bool vycerpano_ = false;
};

}  // namespace kravalon::test
