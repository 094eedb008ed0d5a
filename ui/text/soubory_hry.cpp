#include "ui/text/soubory_hry.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/soubor.h"
#include "ui/zaznam_hry.h"

namespace kravalon {

Rozehrana ctiRozehranou(const std::string& cesta, const Mista& mista) {
    std::string obsah;
    const int e = ctiSoubor(cesta, obsah, nejvetsiDenik + 1);
    if (e == ENOENT) return {};
    if (e != 0) return {std::nullopt, std::string(textVady(VadaDeniku::poskozeny))};
    CteniDeniku c = ctiDenik(obsah);
    if (!c.denik) return {std::nullopt, std::string(textVady(c.vada))};
    // Replayed once here: a journal this game would not take is said now, and the replay tells
    // whether the game had a command at all.
    TichyHost tichy;
    Hra hra(tichy, mista);
    if (!hra.prehraj(*c.denik, tichy)) return {std::nullopt, std::string(textVady(VadaDeniku::poskozeny))};
    if (!hra.denik().maPrikaz()) return {};
    return {hra.denik(), {}};
}

namespace {

// Writes all of `obsah` to `fd`, whatever a signal interrupts; false when a write fails.
bool zapisVse(int fd, std::string_view obsah) {
    for (std::size_t hotovo = 0; hotovo < obsah.size();) {
        const ssize_t n = ::write(fd, obsah.data() + hotovo, obsah.size() - hotovo);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        hotovo += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool zapisCely(const std::string& cesta, std::string_view obsah, bool synchronizovat) {
    const std::string docasny = cesta + ".tmp";
    // A stale temporary file, or a link planted at its name, is removed, never written through.
    ::unlink(docasny.c_str());
    const int fd = ::open(docasny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    bool ok = zapisVse(fd, obsah);
    if (ok && synchronizovat && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(docasny.c_str(), cesta.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(docasny.c_str());
        return false;
    }
    if (!synchronizovat) return true;
    const std::size_t lomitko = cesta.rfind('/');
    const std::string slozka = lomitko == std::string::npos ? "." : cesta.substr(0, lomitko + 1);
    const int d = ::open(slozka.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return true;
}

namespace {

// Appends `text` to the file `cesta`; false when it could not.
bool pripis(const std::string& cesta, std::string_view text) {
    const int fd = ::open(cesta.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool ok = zapisVse(fd, text);
    return ::close(fd) == 0 && ok;
}

}  // namespace

bool SouboryHry::po(const Hra& hra) {
    if (hra.revizeDeniku() == revize_) return true;
    revize_ = hra.revizeDeniku();
    bool ok = true;
    if (chranit && hra.denik().maPrikaz()) chranit = false;
    if (!denik.empty() && !chranit) ok = zapisCely(denik, zapisDeniku(hra.denik())) && ok;
    // The transcript is the player's copy to read, whole after every command: what a command
    // added is appended, and the file is written anew only when the game was replaced (a command
    // taken back, a game continued). Not worth a sync of the disk each time (the journal is).
    if (!zaznam.empty()) {
        if (!prepis_) prepis_ = std::make_unique<PrubeznyZaznam>(mista);
        const std::string& text = prepis_->text(hra.denik());
        const bool dal = maZaznam_ && text.size() >= zapsano_.size() && text.compare(0, zapsano_.size(), zapsano_) == 0;
        maZaznam_ = (dal && pripis(zaznam, std::string_view(text).substr(zapsano_.size()))) ||
                    zapisCely(zaznam, text, false);
        if (maZaznam_) zapsano_ = text;
        ok = maZaznam_ && ok;
    }
    return ok;
}

}  // namespace kravalon
