// The commands sent from the command line in this run, walked with Up and Down as in any
// interactive-fiction player. Only the command line's editing uses it (the window and both
// terminal modes); the game never sees it.
#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

class Historie {
public:
    static constexpr std::size_t nejvic = 100;

    // A sent command; empty lines and a repeat of the newest entry are not kept.
    void pridej(const std::string& prikaz);
    // One entry older (Up) or newer (Down), or nothing at either end. Leaving the line being
    // written for the history keeps it: walking down past the newest entry gives it back.
    std::optional<std::string> starsi(const std::string& radek);
    std::optional<std::string> novejsi();
    // Back to the line being written, with nothing kept of it.
    void znovu();

private:
    std::deque<std::string> zaznamy_;
    std::size_t pozice_ = 0;  // zaznamy_.size() while no entry is shown
    std::string rozepsano_;
};
