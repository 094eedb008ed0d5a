#include "ui/text/cteni_radku.h"

#include <cerrno>
#include <istream>
#include <ostream>

namespace kravalon {

CteniZProudu::CteniZProudu(std::istream& vstup, std::ostream* vyzvy) : in_(vstup), vyzvy_(vyzvy) {}

std::optional<std::string> CteniZProudu::prikaz(std::string_view vyzva) {
    if (vyzvy_) *vyzvy_ << vyzva << std::flush;
    return odpoved();
}

std::optional<std::string> CteniZProudu::odpoved() {
    std::string radek;
    errno = 0;
    if (!std::getline(in_, radek)) {
        // A read error, or a line beyond memory, leaves the stream bad; the end only at its end.
        if (in_.bad()) chyba_ = errno != 0 ? errno : EIO;
        return std::nullopt;
    }
    if (!radek.empty() && radek.back() == '\r') radek.pop_back();
    return radek;
}

}  // namespace kravalon
