// A window system for core tests: scripted answers, recorded boxes and windows.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "game/hra.h"

namespace kravalon::test {

struct FakeHost : Host {
    std::deque<bool> odpovedi;          // answers to the next Yes/No boxes; No when empty
    std::vector<std::string> otazky;    // texts of the boxes asked
    std::vector<std::string> chyby;     // error boxes shown
    std::vector<Vedlejsi> okna;         // side windows shown
    int posledniZobrazeno = 0;
    bool zavreno = false;

    bool otazka(std::string_view text) override {
        otazky.emplace_back(text);
        if (odpovedi.empty()) return false;
        const bool a = odpovedi.front();
        odpovedi.pop_front();
        return a;
    }
    void chyba(std::string_view zprava) override { chyby.emplace_back(zprava); }
    void vedlejsi(Vedlejsi okno) override { okna.push_back(okno); }
    void posledni() override { ++posledniZobrazeno; }
    void zavri() override { zavreno = true; }
};

inline std::string zdroj() { return KRAVALON_SOURCE_DIR; }

// A game as the window shows it after start-up, reading the shipped data files; its save
// slot is the one of the test's own working folder.
struct Spustena {
    FakeHost host;
    Hra hra{host, zdroj() + "/data/", "save/"};
    Spustena() { hra.aktivace(); }
    // Types a line into the command line and presses Enter.
    void pis(std::string_view radek) {
        hra.napis(radek);
        hra.Edit1KeyPress(U'\r');
    }
    const std::vector<std::string>& log() const { return hra.okno.Memo4.radky; }
};

// A new game started from the menu.
struct NovaHra : Spustena {
    NovaHra() { hra.menu(Polozka::Novhra1); }
};

}  // namespace kravalon::test
