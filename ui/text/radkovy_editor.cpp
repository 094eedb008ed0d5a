#include "ui/text/radkovy_editor.h"

#include <histedit.h>
#include <langinfo.h>
#include <termios.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>

namespace kravalon {
namespace {

void utf8() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The editor keeps the terminal in its own mode from its start to its end, also while the game
// works between two lines: a key typed then waits for the editor as it was typed. In the
// terminal's usual mode the terminal would take it itself: echo it, edit a line with it, and
// take Ctrl-D for the end of the input, so that it never reached the game.
//
// So a signal that ends or stops the program puts the terminal back as the program found it
// (`nalezeny`), and the way back from a stop sets the editor's mode (`vlastni`) again.
int terminal = -1;
termios nalezeny{};
termios vlastni{};

// The signals the editor answers itself. The editor's own handling (EL_SIGNAL) would pass each
// one on with kill(0, ...) to the whole process group, the shell that started the game too;
// these handlers leave the terminal as it was and end or stop this process only.
constexpr int signaly[] = {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGABRT, SIGTSTP, SIGCONT, SIGWINCH};
// The editor the handlers act on, and whether it is reading a line.
editline* volatile aktivni = nullptr;
volatile sig_atomic_t cte = 0;
struct sigaction puvodni[std::size(signaly)];

void nastav(int sig, void (*obsluha)(int)) {
    struct sigaction a {};
    a.sa_handler = obsluha;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    sigaction(sig, &a, nullptr);
}

void obsluha(int sig) {
    const int chyba = errno;
    editline* el = aktivni;
    if (sig == SIGWINCH) {
        if (el) el_resize(el);
    } else if (sig == SIGCONT) {
        // Back from a stop: the editor's mode, and the line being edited as it was.
        if (terminal >= 0) tcsetattr(terminal, TCSANOW, &vlastni);
        if (el && cte) el_set(el, EL_REFRESH);
    } else {
        if (terminal >= 0) tcsetattr(terminal, TCSANOW, &nalezeny);
        // The signal again with its default action, to this process alone: it ends, or for
        // SIGTSTP stops until SIGCONT, when the handler is put back.
        std::size_t i = 0;
        while (signaly[i] != sig) ++i;
        sigaction(sig, &puvodni[i], nullptr);
        sigset_t s;
        sigemptyset(&s);
        sigaddset(&s, sig);
        sigprocmask(SIG_UNBLOCK, &s, nullptr);
        raise(sig);
        nastav(sig, obsluha);
    }
    errno = chyba;
}

}  // namespace

RadkovyEditor::RadkovyEditor(std::FILE* vstup, std::FILE* vystup, std::FILE* chyby) {
    // The terminal's mode as the program found it, before the editor sets up its own.
    const int fd = fileno(vstup);
    const bool najdeny = tcgetattr(fd, &nalezeny) == 0;
    // The editor takes the character set from the locale when it starts.
    utf8();
    vystup_ = vystup;
    el_ = el_init("kravalon", vstup, vystup, chyby);
    el_set(el_, EL_CLIENTDATA, this);
    el_set(el_, EL_PROMPT, &RadkovyEditor::vyzvaEditoru);
    el_set(el_, EL_EDITOR, "emacs");
    // Named in wide strings: the narrow el_set copies a function's name and help and never frees them.
    el_wset(el_, EL_ADDFN, L"kravalon-starsi", L"older command", &RadkovyEditor::starsi);
    el_wset(el_, EL_ADDFN, L"kravalon-novejsi", L"newer command", &RadkovyEditor::novejsi);
    for (const char* k : {"\033[A", "\033OA", "^P"}) el_set(el_, EL_BIND, k, "kravalon-starsi", nullptr);
    for (const char* k : {"\033[B", "\033OB", "^N"}) el_set(el_, EL_BIND, k, "kravalon-novejsi", nullptr);
    // The keys of xterm, the VT220 and the Linux console whatever TERM says: the line's own keys
    // edit, the others (F1 to F12, Insert, the page keys) do nothing rather than type the end
    // of their sequence.
    el_wset(el_, EL_ADDFN, L"kravalon-nic", L"a key without use here", &RadkovyEditor::nic);
    for (const char* k : {"\033[H", "\033OH", "\033[1~", "\033[7~"}) el_set(el_, EL_BIND, k, "ed-move-to-beg", nullptr);
    for (const char* k : {"\033[F", "\033OF", "\033[4~", "\033[8~"}) el_set(el_, EL_BIND, k, "ed-move-to-end", nullptr);
    for (const char* k : {"\033[C", "\033OC"}) el_set(el_, EL_BIND, k, "ed-next-char", nullptr);
    for (const char* k : {"\033[D", "\033OD"}) el_set(el_, EL_BIND, k, "ed-prev-char", nullptr);
    el_set(el_, EL_BIND, "\033[3~", "ed-delete-next-char", nullptr);
    for (const char* k : {"\033OP", "\033OQ", "\033OR", "\033OS", "\033[[A", "\033[[B", "\033[[C", "\033[[D",
                          "\033[[E", "\033[11~", "\033[12~", "\033[13~", "\033[14~", "\033[15~", "\033[17~",
                          "\033[18~", "\033[19~", "\033[20~", "\033[21~", "\033[23~", "\033[24~", "\033[2~",
                          "\033[5~", "\033[6~", "\033[Z", "\033[E", "\033OE", "\033[G"})
        el_set(el_, EL_BIND, k, "kravalon-nic", nullptr);
    // The mode the editor sets between two lines (its "execute" mode) made the one it reads a
    // line in, and set now, before the game prints anything: one key at a time, no echo, no
    // line editing by the terminal, CR and LF both ending a line.
    if (najdeny) {
        el_set(el_, EL_SETTY, "-x", "+inlcr", "-icanon", "-echo", "-echok", "-echonl", "-iexten", "min=^A",
               "time=^@", nullptr);
        tcgetattr(fd, &vlastni);
        terminal = fd;
    }
    // Ctrl-C and the like leave the terminal as the editor found it.
    aktivni = el_;
    for (std::size_t i = 0; i < std::size(signaly); ++i) {
        sigaction(signaly[i], nullptr, &puvodni[i]);
        // A signal the program was started ignoring stays ignored.
        if (puvodni[i].sa_handler != SIG_IGN) nastav(signaly[i], obsluha);
    }
}

RadkovyEditor::~RadkovyEditor() {
    for (std::size_t i = 0; i < std::size(signaly); ++i) sigaction(signaly[i], &puvodni[i], nullptr);
    aktivni = nullptr;
    terminal = -1;
    // The terminal back in the mode it was found in.
    el_end(el_);
}

unsigned char RadkovyEditor::starsi(editline* el, int) {
    RadkovyEditor* ja = nullptr;
    el_get(el, EL_CLIENTDATA, &ja);
    const LineInfo* li = el_line(el);
    return ja->ukaz(ja->historie_.starsi(std::string(li->buffer, static_cast<std::size_t>(li->lastchar - li->buffer))));
}

unsigned char RadkovyEditor::nic(editline*, int) { return CC_NORM; }

unsigned char RadkovyEditor::novejsi(editline* el, int) {
    RadkovyEditor* ja = nullptr;
    el_get(el, EL_CLIENTDATA, &ja);
    return ja->ukaz(ja->historie_.novejsi());
}

// The whole line replaced; the editor counts in characters, so the lengths come from its
// wide view of the line.
unsigned char RadkovyEditor::ukaz(const std::optional<std::string>& prikaz) {
    if (!prikaz) return CC_REFRESH_BEEP;
    const LineInfoW* li = el_wline(el_);
    el_cursor(el_, static_cast<int>(li->lastchar - li->cursor));
    el_deletestr(el_, static_cast<int>(li->lastchar - li->buffer));
    if (!prikaz->empty()) el_insertstr(el_, prikaz->c_str());
    return CC_REDISPLAY;
}

char* RadkovyEditor::vyzvaEditoru(editline* el) {
    RadkovyEditor* ja = nullptr;
    el_get(el, EL_CLIENTDATA, &ja);
    return ja->vyzva_.data();
}

std::optional<std::string> RadkovyEditor::radek(std::string_view vyzva) {
    vyzva_ = vyzva;
    int delka = 0;
    cte = 1;
    const char* r = el_gets(el_, &delka);
    cte = 0;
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
    if (s) historie_.pridej(*s);
    return s;
}

std::optional<std::string> RadkovyEditor::odpoved() {
    std::optional<std::string> s = radek("");
    historie_.znovu();
    return s;
}

}  // namespace kravalon
