#include "base/soubor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kravalon {
namespace {

// Opens and checks; `st` then describes the open file.
int otevri(const char* cesta, struct stat& st) {
    int fd;
    do fd = ::open(cesta, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return -errno;
    int chyba = 0;
    if (::fstat(fd, &st) != 0) chyba = errno;
    else if (S_ISDIR(st.st_mode)) chyba = EISDIR;
    else if (!S_ISREG(st.st_mode)) chyba = EINVAL;
    if (chyba == 0) return fd;
    ::close(fd);
    return -chyba;
}

int cti(int fd, const struct stat& st, std::string& obsah, std::size_t nejvic) {
    const std::size_t velikost = std::min(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), nejvic);
    // One byte of room beyond the size: a read that leaves it empty has met the end, so a
    // file read whole needs no second read to learn that nothing follows.
    obsah.resize(velikost < nejvic ? velikost + 1 : velikost);
    std::size_t hotovo = 0;
    int chyba = 0;
    for (;;) {
        if (hotovo == obsah.size()) {
            if (hotovo >= nejvic) break;
            // The file grew, or its size said nothing (some file systems give 0): grow
            // geometrically, so that the whole read stays linear.
            obsah.resize(std::min(nejvic, std::max<std::size_t>(2 * hotovo, 4096)));
        }
        const ssize_t n = ::read(fd, obsah.data() + hotovo, obsah.size() - hotovo);
        if (n < 0) {
            if (errno == EINTR) continue;
            chyba = errno;
            break;
        }
        if (n == 0) break;
        hotovo += static_cast<std::size_t>(n);
        if (hotovo >= velikost && hotovo < obsah.size()) break;  // a short read at the size: the end
    }
    obsah.resize(hotovo);
    return chyba;
}

}  // namespace

int otevriSoubor(const char* cesta) {
    struct stat st;
    return otevri(cesta, st);
}

int ctiZ(int fd, std::string& obsah, std::size_t nejvic) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return errno;
    return cti(fd, st, obsah, nejvic);
}

int ctiSoubor(const std::string& cesta, std::string& obsah, std::size_t nejvic) {
    struct stat st;
    const int fd = otevri(cesta.c_str(), st);
    if (fd < 0) return -fd;
    int chyba;
    try {
        chyba = cti(fd, st, obsah, nejvic);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return chyba;
}

}  // namespace kravalon
