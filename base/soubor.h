// The one file reader of the program: description files, the help file and the save files
// are all read through it. It opens without blocking and reads only regular files, so a
// FIFO, a device or a folder in place of a game file is an error, never a hang or an
// endless read; a file of any size is read in time and memory linear in its size.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace kravalon {

inline constexpr std::size_t celySoubor = SIZE_MAX;

// Opens `cesta` for reading: without blocking (a FIFO with no writer does not wait), not
// as a controlling terminal, closed on exec. Returns the descriptor, or -errno when the file
// cannot be opened or is not a regular file: -EISDIR for a folder, -EINVAL for anything
// else that is no regular file (a FIFO, a device, a socket).
int otevriSoubor(const char* cesta);

// Reads from `fd`, an open regular file, into `obsah` (replacing it): the whole file, or at
// most `nejvic` bytes of its beginning. One read for a file whose size does not change while
// it is read. Returns 0 or the errno of the failed read; `obsah` then holds what was read.
// Throws std::bad_alloc when the file does not fit in memory.
int ctiZ(int fd, std::string& obsah, std::size_t nejvic = celySoubor);

// Opens, reads and closes: 0 on success, otherwise the errno as above.
int ctiSoubor(const std::string& cesta, std::string& obsah, std::size_t nejvic = celySoubor);

// The same, for callers that only need to know whether it worked.
inline bool nactiSoubor(const std::string& cesta, std::string& obsah, std::size_t nejvic = celySoubor) {
    return ctiSoubor(cesta, obsah, nejvic) == 0;
}

}  // namespace kravalon
