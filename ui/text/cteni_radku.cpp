#include "ui/text/cteni_radku.h"

#include <algorithm>
#include <cerrno>
#include <istream>
#include <ostream>
#include <streambuf>

namespace kravalon {

CteniZProudu::CteniZProudu(std::istream& vstup, std::ostream* vyzvy) : in_(vstup), vyzvy_(vyzvy) {}

std::optional<std::string> CteniZProudu::prikaz(std::string_view vyzva) {
    if (vyzvy_) *vyzvy_ << vyzva << std::flush;
    return odpoved();
}

// What the stream holds already, read without waiting (at most a chunk at a time, so that a big
// file is not taken in whole), is looked at for a line end.
bool CteniZProudu::maRadek() {
    if (prijato_.find('\n') != std::string::npos) return true;
    std::streambuf* buf = in_.good() ? in_.rdbuf() : nullptr;
    const std::streamsize pripraveno = buf ? buf->in_avail() : 0;
    if (pripraveno <= 0) return false;
    const std::size_t kolik = static_cast<std::size_t>(std::min<std::streamsize>(pripraveno, 1 << 16));
    const std::size_t bylo = prijato_.size();
    prijato_.resize(bylo + kolik);
    prijato_.resize(bylo + static_cast<std::size_t>(buf->sgetn(prijato_.data() + bylo, static_cast<std::streamsize>(kolik))));
    return prijato_.find('\n') != std::string::npos;
}

std::optional<std::string> CteniZProudu::odpoved() {
    std::string radek;
    if (const std::size_t konec = prijato_.find('\n'); konec != std::string::npos) {
        radek = prijato_.substr(0, konec);
        prijato_.erase(0, konec + 1);
    } else {
        errno = 0;
        const bool precteno = static_cast<bool>(std::getline(in_, radek));
        // A read error, or a line beyond memory, leaves the stream bad; the end only at its end.
        if (in_.bad()) {
            chyba_ = errno != 0 ? errno : EIO;
            return std::nullopt;
        }
        if (!precteno && prijato_.empty()) return std::nullopt;
        radek.insert(0, prijato_);
        prijato_.clear();
    }
    if (!radek.empty() && radek.back() == '\r') radek.pop_back();
    return radek;
}

}  // namespace kravalon
