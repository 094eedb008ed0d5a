// The window model: what the main window shows, as plain data owned by the core,
// and the few questions the core must put to the front end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kravalon {

// How much of a pane a front end has drawn: the pane's clears and its lines at that moment.
// A pane changes only by clear, append or replace, so this pair is its revision.
struct Revize {
    std::uint64_t smazani = UINT64_MAX;  // nothing drawn yet
    std::size_t radku = 0;
    bool operator==(const Revize&) const = default;
};

// A text pane: a list of lines that is cleared, appended to or replaced as a whole.
struct Pane {
    std::vector<std::string> radky;
    std::uint64_t smazani = 0;  // how often it was cleared; lets a front end find appended lines

    void clear() { radky.clear(); ++smazani; }
    void add(std::string radek) { radky.push_back(std::move(radek)); }
    void set(std::vector<std::string> nove) { clear(); radky = std::move(nove); }

    Revize revize() const { return {smazani, radky.size()}; }
    // True when the pane was cleared since `r` was drawn: draw it again from its first line.
    // Otherwise the lines from index r.radku on are the ones appended since.
    bool smazanoOd(const Revize& r) const { return r.smazani != smazani; }
};

struct CommandLine {
    std::string text;
    bool readOnly = false;
    bool operator==(const CommandLine&) const = default;
};

struct Okno {
    Pane Memo1;  // description
    Pane Memo2;  // visible items
    Pane Memo3;  // inventory
    Pane Memo4;  // command log
    Pane Memo5;  // exits
    Pane Memo6;  // advert
    CommandLine Edit1;
    bool Memo4VlevoZarovnano = false;  // the log is centred until a new game
    // Menu items that the game enables and disables; all others stay enabled.
    bool Novhra1 = true;
    bool Uloitstvajchru1 = true;
};

// The side windows a menu command can show.
enum class Vedlejsi { napoveda, pribeh, prikazy, about };

// What the core asks of the window system. Each front end implements it; tests fake it.
class Host {
public:
    virtual ~Host() = default;
    // A modal Yes/No box (title "Confirm", question icon); true for Yes.
    virtual bool otazka(std::string_view text) = 0;
    // The standard error box, caption "Kravalon".
    virtual void chyba(std::string_view zprava) = 0;
    // Shows a side window modally and returns when it is closed.
    virtual void vedlejsi(Vedlejsi okno) = 0;
    // Shows the final window without blocking.
    virtual void posledni() = 0;
    // Closes the main window once the running command has finished.
    virtual void zavri() = 0;
};

// Shows nothing and answers No: for a replay that nobody watches.
class TichyHost : public Host {
public:
    bool otazka(std::string_view) override { return false; }
    void chyba(std::string_view) override {}
    void vedlejsi(Vedlejsi) override {}
    void posledni() override {}
    void zavri() override {}
};

}  // namespace kravalon
