// Lines typed at a terminal, with line editing (libedit, emacs keys) and the history of this
// run's commands that the window and the full screen keep too. Only for a terminal: a pipe is
// read as a plain stream.
#pragma once
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "ui/historie.h"
#include "ui/text/cteni_radku.h"

struct editline;

namespace kravalon {

class RadkovyEditor : public CteniRadku {
public:
    // Switches the character type to UTF-8 (the environment's own if it is UTF-8), so that
    // a Czech letter edits as one character and comes back as its UTF-8 bytes.
    RadkovyEditor(std::FILE* vstup, std::FILE* vystup, std::FILE* chyby);
    ~RadkovyEditor() override;
    RadkovyEditor(const RadkovyEditor&) = delete;
    RadkovyEditor& operator=(const RadkovyEditor&) = delete;

    std::optional<std::string> prikaz(std::string_view vyzva) override;
    std::optional<std::string> odpoved() override;

private:
    std::optional<std::string> radek(std::string_view vyzva);
    static char* vyzvaEditoru(editline* el);
    // Up and Down: the line being edited becomes an older or newer command.
    static unsigned char starsi(editline* el, int);
    static unsigned char novejsi(editline* el, int);
    static unsigned char nic(editline* el, int);
    unsigned char ukaz(const std::optional<std::string>& prikaz);

    std::FILE* vystup_;
    editline* el_;
    Historie historie_;
    std::string vyzva_;
};

}  // namespace kravalon
