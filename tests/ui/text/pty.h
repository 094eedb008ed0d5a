// A program's output read on a pseudo-terminal's master side, and the wait for it to end,
// each bounded so that a fault fails a test instead of hanging it.
#pragma once
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>

namespace pty {

using Cas = std::chrono::steady_clock::time_point;

// One piece of output from `master` appended to `vystup`, waiting until `konec` at most; false
// at the end of the output (the slave side closed) or of the time.
inline bool ctiKus(int master, std::string& vystup, Cas konec) {
    for (;;) {
        const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(konec - std::chrono::steady_clock::now());
        if (zbyva.count() <= 0) return false;
        pollfd p{master, POLLIN, 0};
        const int r = poll(&p, 1, static_cast<int>(zbyva.count()));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        char buf[4096];
        const ssize_t n = read(master, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        vystup.append(buf, static_cast<std::size_t>(n));
        return true;
    }
}

// The child `pid` once it has ended, waiting until `konec` at most: its exit status, or -1
// when a signal ended it; nothing when it did not end (it is still the caller's to reap).
inline std::optional<int> pockejNa(pid_t pid, Cas konec) {
    int status = 0;
    pid_t hotovo = 0;
    while ((hotovo = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < konec) usleep(10000);
    if (hotovo != pid) return std::nullopt;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace pty
