#include "ui/text/cteni_radku.h"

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
    if (!std::getline(in_, radek)) return std::nullopt;
    if (!radek.empty() && radek.back() == '\r') radek.pop_back();
    return radek;
}

}  // namespace kravalon
