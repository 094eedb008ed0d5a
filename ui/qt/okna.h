// All windows of the program, created at start-up in their order and kept for the whole run,
// and the start of the window front end.
#pragma once
#include <QDialog>
#include <memory>
#include <string>

#include "game/mista.h"

class Thlavni_form;
class Tabout_form;
class Tnapoveda_form;
class Tpribeh_form;
class Tprikazy_form;
class Tposledni_form;

class Okna {
public:
    // The game's files are where `mista` says.
    explicit Okna(kravalon::Mista mista = {});
    // The usual places, with the folders of the description files and of the save slot given.
    Okna(std::string data, std::string save);
    ~Okna();
    Okna(const Okna&) = delete;
    Okna& operator=(const Okna&) = delete;

    Thlavni_form& hlavni_form() { return *hlavni_form_; }
    Tposledni_form& posledni_form() { return *posledni_form_; }

private:
    std::unique_ptr<Thlavni_form> hlavni_form_;
    // The modal windows belong to the main window; the final window stands on its own.
    Tabout_form* about_form_ = nullptr;
    Tnapoveda_form* napoveda_form_ = nullptr;
    Tpribeh_form* pribeh_form_ = nullptr;
    Tprikazy_form* prikazy_form_ = nullptr;
    QDialog* save_load_form_ = nullptr;
    std::unique_ptr<Tposledni_form> posledni_form_;
};

// Whether a window can be opened: Qt ends the program when it cannot reach a display, so
// this is asked before Qt starts. `xOdpovida`: whether the X server that DISPLAY names
// answered (the program asks it while this module loads).
enum class Displej {
    zadny,         // no display to open it on
    lze,           // a window can be opened
    bezWaylandu,   // the only display is Wayland's, and Qt's platform plugin for it is missing
};
Displej lzeOtevritOkno(bool xOdpovida);
// Runs the window front end until the main window is closed; returns the exit status.
int spustOkna(int& argc, char** argv);
