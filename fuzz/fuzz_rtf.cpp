// The help file's rich-text reader on arbitrary bytes: it must end (no hang, bounded depth),
// never crash, and give valid UTF-8 in every run; text that is not rich text reads as its lines.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "help/rtf.h"
#include "base/text.h"

namespace {

void over(bool ok, const char* co) {
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", co);
        std::abort();
    }
}

bool platneUtf8(std::string_view s) { return kravalon::opravUtf8(s) == s; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kravalon;
    const std::string_view bajty(reinterpret_cast<const char*>(data), size);
    const rtf::Dokument d = rtf::cti(bajty);
    for (const rtf::Odstavec& o : d.odstavce) {
        for (std::size_t i = 0; i < o.useky.size(); ++i) {
            const rtf::Usek& u = o.useky[i];
            over(!u.text.empty(), "an empty run");
            if (i) over(!(o.useky[i - 1].format == u.format), "two neighbouring runs of one format");
            over(platneUtf8(u.text), "a run is not valid UTF-8");
            const int v = u.format.velikost;
            over(v == 0 || (v >= rtf::minVelikost && v <= rtf::maxVelikost), "a size out of bounds");
        }
    }
    const auto radky = rtf::radky(d);
    over(radky.size() == d.odstavce.size(), "one line per paragraph");
    for (const std::string& r : radky) over(platneUtf8(r), "a line is not valid UTF-8");
    if (!rtf::jeRtf(bajty)) over(radky == radkyZWin1250(bajty), "plain text lines differ");
    return 0;
}
