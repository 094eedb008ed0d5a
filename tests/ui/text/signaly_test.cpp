// A signal sent to the game while it waits at the line editor's prompt ends the game alone:
// the shell that started it (in the same process group) goes on, and finds the terminal as
// it left it.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>

#include "tests/ui/text/pty.h"

namespace {

// Each wait is for output or the shell's end; this bound is only there so that a fault fails
// the test instead of hanging it, and is generous for a machine with every core busy.
constexpr auto nejdele = std::chrono::seconds(60);

// A shell on a pseudo-terminal that runs `kravalon --text --plain` and then says how it ended
// and whether the terminal's settings are those it had before.
class Shell {
public:
    Shell() {
        winsize okno{};
        okno.ws_row = 40;
        okno.ws_col = 120;
        pid_ = forkpty(&master_, nullptr, nullptr, &okno);
        if (pid_ == 0) {
            setenv("TERM", "xterm", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            execl("/bin/sh", "sh", "-c",
                  "a=$(stty -g); \"$0\" --text --plain; s=$?; "
                  "if [ \"$(stty -g)\" = \"$a\" ]; then t=same; else t=changed; fi; echo \"after the game: $s, terminal $t\"",
                  KRAVALON_PROGRAM, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Shell() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }

    // Whether `co` came in the output before it ended or the time ran out.
    bool cekej(const std::string& co) {
        const auto konec = std::chrono::steady_clock::now() + nejdele;
        while (vystup_.find(co) == std::string::npos)
            if (!pty::ctiKus(master_, vystup_, konec)) return false;
        return true;
    }

    // The game: the shell's one child.
    pid_t hra() const {
        std::ifstream f("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) + "/children");
        pid_t p = 0;
        f >> p;
        return p;
    }

    // The shell's exit status, or -1 when a signal ended it or it did not end.
    int konec() {
        const auto status = pty::pockejNa(pid_, std::chrono::steady_clock::now() + nejdele);
        if (!status) return -1;
        pid_ = -1;
        return *status;
    }

    const std::string& vse() const { return vystup_; }

private:
    int master_ = -1;
    pid_t pid_ = -1;
    std::string vystup_;
};

TEST(Signal, AtThePromptEndsTheGameAloneAndLeavesTheTerminalAsItWas) {
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        Shell sh;
        ASSERT_TRUE(sh.cekej("Příkaz >> ")) << sh.vse();
        const pid_t hra = sh.hra();
        ASSERT_GT(hra, 0);
        ASSERT_EQ(kill(hra, sig), 0);
        EXPECT_TRUE(sh.cekej("after the game: " + std::to_string(128 + sig) + ", terminal same")) << sh.vse();
        EXPECT_EQ(sh.konec(), 0) << sh.vse();
    }
}

}  // namespace
