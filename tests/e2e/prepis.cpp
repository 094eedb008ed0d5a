// A transcript's review form: plays NAME.in through the line protocol, as `kravalon --text`
// does from a pipe, and writes each input line the game reads, marked "» ", before what it
// answered. Lines of NAME.in beginning with '#' are comments and are not sent.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "ui/text/cteni_radku.h"
#include "ui/text/terminal.h"

namespace {

class Ozvena : public kravalon::CteniRadku {
public:
    Ozvena(std::istream& in, std::ostream& out) : proud_(in, nullptr), out_(out) {}
    std::optional<std::string> prikaz(std::string_view) override { return odpoved(); }
    std::optional<std::string> odpoved() override {
        std::optional<std::string> r;
        do r = proud_.odpoved();
        while (r && r->starts_with('#'));
        if (r) out_ << "»" << (r->empty() ? "" : " ") << *r << '\n';
        return r;
    }

private:
    kravalon::CteniZProudu proud_;
    std::ostream& out_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: prepis NAME.in\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "prepis: cannot read " << argv[1] << '\n';
        return 2;
    }
    Ozvena ozvena(in, std::cout);
    kravalon::Terminal t(ozvena, std::cout);
    return t.beh();
}
