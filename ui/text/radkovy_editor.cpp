#include "ui/text/radkovy_editor.h"

#include <histedit.h>
#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace kravalon {
namespace {

void utf8() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

RadkovyEditor::RadkovyEditor(std::FILE* vstup, std::FILE* vystup, std::FILE* chyby) {
    // The editor takes the character set from the locale when it starts.
    utf8();
    vystup_ = vystup;
    el_ = el_init("kravalon", vstup, vystup, chyby);
    historie_ = history_init();
    HistEvent ev;
    history(historie_, &ev, H_SETSIZE, velikostHistorie);
    history(historie_, &ev, H_SETUNIQUE, 1);
    el_set(el_, EL_CLIENTDATA, this);
    el_set(el_, EL_PROMPT, &RadkovyEditor::vyzvaEditoru);
    el_set(el_, EL_EDITOR, "emacs");
    el_set(el_, EL_HIST, history, historie_);
    // Ctrl-C and the like leave the terminal as the editor found it.
    el_set(el_, EL_SIGNAL, 1);
}

RadkovyEditor::~RadkovyEditor() {
    el_end(el_);
    history_end(historie_);
}

char* RadkovyEditor::vyzvaEditoru(editline* el) {
    RadkovyEditor* ja = nullptr;
    el_get(el, EL_CLIENTDATA, &ja);
    return ja->vyzva_.data();
}

std::optional<std::string> RadkovyEditor::radek(std::string_view vyzva) {
    vyzva_ = vyzva;
    int delka = 0;
    const char* r = el_gets(el_, &delka);
    if (!r || delka <= 0) {
        // Ctrl-D on an empty line (the editor shows it as ^D), or the terminal gone: what
        // comes after starts on a line of its own.
        std::fputc('\n', vystup_);
        std::fflush(vystup_);
        return std::nullopt;
    }
    std::string s(r, static_cast<std::size_t>(delka));
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

std::optional<std::string> RadkovyEditor::prikaz(std::string_view vyzva) {
    std::optional<std::string> s = radek(vyzva);
    if (s && !s->empty()) {
        HistEvent ev;
        history(historie_, &ev, H_ENTER, s->c_str());
    }
    return s;
}

std::optional<std::string> RadkovyEditor::odpoved() { return radek(""); }

}  // namespace kravalon
