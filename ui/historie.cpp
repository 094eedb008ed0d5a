/*
 * One index walks a deque of sent commands, and its resting value, the deque's size, must be set
 * again after every change to the deque.
 */
#include "ui/historie.h"

void Historie::pridej(const std::string& prikaz) {
    if (!prikaz.empty() && (zaznamy_.empty() || zaznamy_.back() != prikaz)) {
        zaznamy_.push_back(prikaz);
        if (zaznamy_.size() > nejvic) zaznamy_.pop_front();
    }
    znovu();
}

std::optional<std::string> Historie::starsi(const std::string& radek) {
    if (pozice_ == 0) return std::nullopt;
    // Only the first step up saves radek; later it holds a shown entry.
    if (pozice_ == zaznamy_.size()) rozepsano_ = radek;
    return zaznamy_[--pozice_];
}

std::optional<std::string> Historie::novejsi() {
    if (pozice_ >= zaznamy_.size()) return std::nullopt;
    ++pozice_;
    return pozice_ == zaznamy_.size() ? rozepsano_ : zaznamy_[pozice_];
}

void Historie::znovu() {
    pozice_ = zaznamy_.size();
    rozepsano_.clear();
}
