// The program itself on a pseudo-terminal, as a person types at it: line editing, the
// history of this run's commands, Czech letters, Ctrl-D.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/ui/text/pty.h"

namespace {

constexpr std::string_view vyzva = "\nPříkaz >> ";
constexpr std::string_view nahoru = "\x1b[A";
constexpr std::string_view dolu = "\x1b[B";
constexpr std::string_view vlevo = "\x1b[D";
constexpr std::string_view backspace = "\x7f";
constexpr std::string_view ctrlD = "\x04";
constexpr std::string_view otazkaNovaHra = "[Confirm] Opravdu chcete začít novou hru ? (a/n)\r\n";
constexpr std::string_view cedule =
    ">> Na ceduli je honosný název školy. Pár písmen už odpadlo, takže teď vypadá spíš jako "
    "vývěsní štít hospody.";
// Each wait is for output, a terminal mode or the program's end; this bound is only there so
// that a fault fails the test instead of hanging it, and is generous for a machine with every
// core busy.
constexpr auto nejdele = std::chrono::seconds(60);

std::string krat(std::string_view klavesa, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += klavesa;
    return s;
}

// `kravalon --text --plain` on the slave side of a pseudo-terminal, started in the test's working folder.
class Program {
public:
    explicit Program(const char* lcAll) {
        winsize okno{};
        okno.ws_row = 40;
        okno.ws_col = 160;
        pid_ = forkpty(&master_, nullptr, nullptr, &okno);
        if (pid_ == 0) {
            setenv("TERM", "xterm", 1);
            setenv("LC_ALL", lcAll, 1);
            execl(KRAVALON_PROGRAM, KRAVALON_PROGRAM, "--text", "--plain", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Program() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool bezi() const { return pid_ > 0 && master_ >= 0; }

    void posli(std::string_view klavesy) {
        while (!klavesy.empty()) {
            const ssize_t n = write(master_, klavesy.data(), klavesy.size());
            if (n < 0 && errno == EINTR) continue;
            ASSERT_GT(n, 0) << "cannot write to the terminal";
            klavesy.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    // The output up to and including the next of `co` (the first of them to come); nothing
    // once the program has ended or gone quiet without printing one.
    std::optional<std::string> cekej(std::initializer_list<std::string_view> co) {
        const auto konec = std::chrono::steady_clock::now() + nejdele;
        for (;;) {
            std::size_t kde = std::string::npos;
            std::size_t za = 0;
            for (const std::string_view c : co) {
                const std::size_t i = vystup_.find(c, precteno_);
                if (i < kde) {
                    kde = i;
                    za = i + c.size();
                }
            }
            if (kde != std::string::npos) {
                std::string kus = vystup_.substr(precteno_, za - precteno_);
                precteno_ = za;
                return kus;
            }
            if (!cti(konec)) return std::nullopt;
        }
    }
    std::optional<std::string> cekej(std::string_view co) { return cekej({co}); }

    // Reads to the end of the output and waits for the program: its exit status, or -1
    // when it was ended by a signal or did not end.
    int skonci() {
        const auto konec = std::chrono::steady_clock::now() + nejdele;
        while (cti(konec)) {}
        const auto status = pty::pockejNa(pid_, konec);
        if (!status) return -1;
        pid_ = -1;
        return *status;
    }

    // Waits until the line editor has the terminal in its own mode, where each key comes to it
    // as it is typed and the terminal neither echoes nor edits a line itself. The master side
    // reads the mode the program set on its side.
    bool vRezimuEditoru() {
        const auto konec = std::chrono::steady_clock::now() + nejdele;
        for (;;) {
            if (rezimEditoru()) return true;
            if (std::chrono::steady_clock::now() > konec) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Keys typed at the editor once it reads them in its own mode.
    void napis(std::string_view klavesy) {
        ASSERT_TRUE(vRezimuEditoru()) << "the terminal never came into the editor's mode; output:\n" << vystup_;
        posli(klavesy);
    }

    // Whether the terminal is in the editor's mode at this moment.
    bool rezimEditoru() const {
        termios t{};
        return tcgetattr(master_, &t) == 0 && (t.c_lflag & (ICANON | ECHO)) == 0;
    }

    // Whether the terminal is in the mode the program found it in: a line at a time, echoed.
    bool rezimPuvodni() const {
        termios t{};
        return tcgetattr(master_, &t) == 0 && (t.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO);
    }

    void signal(int sig) { kill(pid_, sig); }
    bool skoncil() const { return pid_ < 0; }

    // The program's first output: the game has started printing its screen.
    bool zacal() {
        const auto konec = std::chrono::steady_clock::now() + nejdele;
        return !vystup_.empty() || cti(konec);
    }

    const std::string& vse() const { return vystup_; }

private:
    // One piece of output, waiting until `konec` at most; false at the end of the output
    // (the slave side closed) or of the time.
    bool cti(std::chrono::steady_clock::time_point konec) { return pty::ctiKus(master_, vystup_, konec); }

    int master_ = -1;
    pid_t pid_ = -1;
    std::string vystup_;
    std::size_t precteno_ = 0;
};

// The log lines in a piece of output: the lines the game begins with ">> ".
std::vector<std::string> logy(const std::string& kus) {
    std::vector<std::string> radky;
    std::size_t od = 0;
    while (od < kus.size()) {
        std::size_t konec = kus.find('\n', od);
        if (konec == std::string::npos) konec = kus.size();
        std::string r = kus.substr(od, konec - od);
        if (!r.empty() && r.back() == '\r') r.pop_back();
        if (r.starts_with(">> ")) radky.push_back(std::move(r));
        od = konec + 1;
    }
    return radky;
}

using Logy = std::vector<std::string>;

class NaTerminalu : public ::testing::Test {
protected:
    explicit NaTerminalu(const char* lcAll = "C.UTF-8") : program(lcAll) {}

    void SetUp() override {
        ASSERT_TRUE(program.bezi());
        ASSERT_TRUE(program.cekej(vyzva)) << program.vse();
    }

    // Sends the keys of one command line and returns the log lines it printed before the
    // next prompt.
    Logy prikaz(std::string_view klavesy) {
        program.napis(klavesy);
        const std::optional<std::string> kus = program.cekej(vyzva);
        EXPECT_TRUE(kus) << "no prompt after the command; output:\n" << program.vse();
        return kus ? logy(*kus) : Logy{"(none)"};
    }

    // Sends the keys of a command line that asks a Yes/No box; false when the next prompt
    // comes without it.
    bool otazka(std::string_view klavesy, std::string_view text) {
        program.napis(klavesy);
        const std::optional<std::string> kus = program.cekej({text, vyzva});
        return kus && kus->ends_with(text);
    }

    // Ctrl-D on the empty command line ends the program with status 0.
    void konec() {
        program.napis(ctrlD);
        EXPECT_EQ(program.skonci(), 0) << program.vse();
    }

    Program program;
};

const Logy sever{">> Jdeš na sever"};
const Logy jih{">> Jdeš na jih"};
const Logy zapad{">> Jdeš na západ"};
const Logy vychod{">> Jdeš na východ"};

// From the school's front, north leads to the entrance and west to the stall, and back.
TEST_F(NaTerminalu, UpAndDownWalkThroughTheCommandsSent) {
    EXPECT_EQ(prikaz(":nova\r"), Logy{">> Spuštění hry"});
    EXPECT_EQ(prikaz("s\r"), sever);
    EXPECT_EQ(prikaz("j\r"), jih);
    EXPECT_EQ(prikaz("z\r"), zapad);
    EXPECT_EQ(prikaz("v\r"), vychod);
    // v, z, j, s: the fourth command back.
    EXPECT_EQ(prikaz(krat(nahoru, 4) + "\r"), sever);
    // s, v, z, j, s, then one forward again: j.
    EXPECT_EQ(prikaz(krat(nahoru, 5) + std::string(dolu) + "\r"), jih);
    // Down past the newest command comes back to an empty line.
    EXPECT_EQ(prikaz(std::string(nahoru) + std::string(dolu) + "s\r"), sever);
    konec();
}

TEST_F(NaTerminalu, ARepeatedOrEmptyLineIsRecalledOnce) {
    EXPECT_EQ(prikaz(":nova\r"), Logy{">> Spuštění hry"});
    EXPECT_EQ(prikaz("s\r"), sever);
    EXPECT_EQ(prikaz("j\r"), jih);
    EXPECT_EQ(prikaz("s\r"), sever);
    EXPECT_EQ(prikaz("s\r"), sever);
    EXPECT_EQ(prikaz("\r"), Logy{});
    // s (sent twice), then j: from the hall back to the entrance.
    EXPECT_EQ(prikaz(krat(nahoru, 2) + "\r"), jih);
    konec();
}

// The answer to a box is read by the same editor but is no command to recall.
TEST_F(NaTerminalu, TheAnswerToABoxIsNotInTheHistory) {
    EXPECT_EQ(prikaz(":nova\r"), Logy{">> Spuštění hry"});
    EXPECT_EQ(prikaz("s\r"), sever);
    ASSERT_TRUE(otazka(":nova\r", otazkaNovaHra)) << program.vse();
    EXPECT_EQ(prikaz("a\r"), Logy{">> Spuštění hry"});
    ASSERT_TRUE(otazka(std::string(nahoru) + "\r", otazkaNovaHra)) << program.vse();
    EXPECT_EQ(prikaz("n\r"), Logy{});
    // :nova (recalled, so entered once), then s.
    EXPECT_EQ(prikaz(krat(nahoru, 2) + "\r"), sever);
    konec();
}

// The object's word begins at the ninth character: one letter between the command and the
// word. It is answered only when each Czech letter typed, deleted or recalled is one
// character of UTF-8, whatever the locale the program starts in.
class CeskaPismena : public NaTerminalu, public ::testing::WithParamInterface<const char*> {
protected:
    CeskaPismena() : NaTerminalu(GetParam()) {}
};

TEST_P(CeskaPismena, EditAsOneCharacterEachAndArriveAsTheirBytes) {
    EXPECT_EQ(prikaz(":nova\r"), Logy{">> Spuštění hry"});
    // Typed "zkoumejžžceduli"; the cursor back before "ceduli", one ž deleted.
    program.napis("zkoumejžžceduli");
    ASSERT_TRUE(program.cekej("zkoumejžžceduli")) << program.vse();
    EXPECT_EQ(prikaz(krat(vlevo, 6) + std::string(backspace) + "\r"), Logy{std::string(cedule)});
    // Two letters between: no answer.
    EXPECT_EQ(prikaz("zkoumejřěceduli\r"), Logy{});
    EXPECT_EQ(prikaz(krat(nahoru, 2) + "\r"), Logy{std::string(cedule)});
    konec();
}

INSTANTIATE_TEST_SUITE_P(, CeskaPismena, ::testing::Values("C.UTF-8", "C"));

TEST_F(NaTerminalu, CtrlDEndsTheProgramAtOnce) { konec(); }

// Watches, on a thread of its own, whether the terminal ever leaves the editor's mode, until
// it is stopped.
class Hlidac {
public:
    explicit Hlidac(const Program& program)
        : vlakno_([this, &program] {
              while (!konec_)
                  if (!program.rezimEditoru()) mimo_ = true;
          }) {}
    ~Hlidac() { zastav(); }
    Hlidac(const Hlidac&) = delete;
    Hlidac& operator=(const Hlidac&) = delete;

    // Whether the terminal was out of the editor's mode at any moment until now.
    bool zastav() {
        konec_ = true;
        if (vlakno_.joinable()) vlakno_.join();
        return mimo_;
    }

private:
    std::atomic<bool> konec_ = false;
    std::atomic<bool> mimo_ = false;
    std::thread vlakno_;
};

// Keys typed before the game asks for them: while it prints its first screen, and each command
// as soon as the one before it is answered, before the next prompt. Each key reaches the game,
// Ctrl-D too: the terminal never takes them for itself between two lines.
class NaTerminaluNapred : public NaTerminalu {
protected:
    void SetUp() override { ASSERT_TRUE(program.bezi()); }
};

TEST_F(NaTerminaluNapred, KeysTypedAheadAllReachTheGame) {
    ASSERT_TRUE(program.zacal()) << "no output";
    // From its first output to the last command the terminal stays in the editor's mode, also
    // between two lines, where a key typed would otherwise be the terminal's: watched all along.
    Hlidac hlidac(program);
    // The first two commands while the first screen is printed, then each one as soon as the
    // answer to the one before begins: round the school's front, north, back, west, back.
    program.posli(":nova\rs\r");
    Logy cekane{">> Spuštění hry"};
    for (int kolo = 0; kolo < 5; ++kolo) {
        for (const auto& [dalsi, odpoved] : {std::pair{"j\r", sever[0]}, {"z\r", jih[0]}, {"v\r", zapad[0]},
                                             {"s\r", vychod[0]}}) {
            ASSERT_TRUE(program.cekej(odpoved)) << program.vse();
            program.posli(dalsi);
            cekane.push_back(odpoved);
        }
    }
    // The last s answered, then s, v, z, j: the fourth command back, from the entrance south.
    ASSERT_TRUE(program.cekej(sever[0])) << program.vse();
    program.posli(krat(nahoru, 4) + "\r");
    ASSERT_TRUE(program.cekej(jih[0])) << program.vse();
    EXPECT_FALSE(hlidac.zastav()) << "the terminal left the editor's mode while the game ran";
    // Ctrl-D typed ahead as well, while the last answer is printed: the end of the game.
    program.posli(ctrlD);
    EXPECT_EQ(program.skonci(), 0) << program.vse();
    cekane.insert(cekane.end(), {sever[0], jih[0]});
    EXPECT_EQ(logy(program.vse()), cekane) << program.vse();
}

}  // namespace

namespace {

// A signal that ends the program leaves the terminal as the program found it: Ctrl-C typed at
// the prompt, where the editor reads, or just after a command, while the game may still work
// (the signals sent at the prompt are in signaly_test.cpp).
TEST(NaTerminaluKonec, ASignalLeavesTheTerminalAsItWasFound) {
    struct Pripad {
        const char* nazev;
        bool cekatNaVyzvu;
        std::string_view klavesy;  // typed, or else
        int sig;                   // sent
    };
    for (const Pripad& p : {Pripad{"Ctrl-C at the prompt", true, "\x03", 0},
                            Pripad{"Ctrl-C after a command", false, "s\r\x03", 0},
                            Pripad{"SIGTERM after a command", false, "s\r", SIGTERM}}) {
        SCOPED_TRACE(p.nazev);
        Program program("C.UTF-8");
        ASSERT_TRUE(program.bezi());
        ASSERT_TRUE(program.cekej(vyzva)) << program.vse();
        program.napis(":nova\r");
        ASSERT_TRUE(program.cekej(vyzva)) << program.vse();
        if (p.cekatNaVyzvu) {
            ASSERT_TRUE(program.vRezimuEditoru());
        }
        program.posli(p.klavesy);
        if (p.sig) program.signal(p.sig);
        program.skonci();
        ASSERT_TRUE(program.skoncil()) << program.vse();
        EXPECT_TRUE(program.rezimPuvodni());
    }
}

}  // namespace
