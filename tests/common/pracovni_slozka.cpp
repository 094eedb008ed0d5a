// Linked into every test program: before main, the process moves into a working folder of
// its own, so that nothing a test does relative to the working folder (the save slot
// "save/", above all) reaches the checkout, where a player's saved game may be. The folder
// holds links to the source's data/ and napoveda.hlp and an empty save/; it is removed when
// the process ends. CTest runs each GoogleTest case as a process of its own, so each case
// gets a fresh folder.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class PracovniSlozka {
public:
    PracovniSlozka() : vlastnik_(::getpid()) {
        const fs::path zdroj = KRAVALON_SOURCE_DIR;
        std::string vzor = (fs::temp_directory_path() / "kravalon-test-XXXXXX").string();
        if (!::mkdtemp(vzor.data())) selhani("mkdtemp " + vzor);
        slozka_ = vzor;
        std::error_code e;
        fs::create_directory_symlink(zdroj / "data", slozka_ / "data", e);
        if (!e) fs::create_symlink(zdroj / "napoveda.hlp", slozka_ / "napoveda.hlp", e);
        if (!e) fs::create_directory(slozka_ / "save", e);
        if (!e) fs::current_path(slozka_, e);
        if (e) selhani(slozka_.string() + ": " + e.message());
    }
    ~PracovniSlozka() {
        // A child that a test forked and that ends normally must not take the folder along.
        if (::getpid() != vlastnik_) return;
        std::error_code e;
        fs::current_path(fs::temp_directory_path(), e);
        fs::remove_all(slozka_, e);
    }
    PracovniSlozka(const PracovniSlozka&) = delete;
    PracovniSlozka& operator=(const PracovniSlozka&) = delete;

private:
    [[noreturn]] static void selhani(const std::string& co) {
        std::fprintf(stderr, "cannot make the test's working folder: %s\n", co.c_str());
        std::exit(125);
    }

    pid_t vlastnik_;
    fs::path slozka_;
};

const PracovniSlozka pracovniSlozka;

}  // namespace
