// The answers that no transcript produces: every answer text of the game's tables (the rule
// tables, the walking messages, the bomb's answers) is looked for in the transcripts named
// on the command line, and those found in none are listed. An answer is produced when its
// lines stand in one transcript as whole lines, one after the other; a conversation is all
// of its lines, from the empty one before its header on.
//
// Prints a report and exits 0 when every answer is produced, 1 when some are not, 2 when a
// transcript cannot be read.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/mapa.h"
#include "game/pravidla.h"
#include "game/predmety.h"
#include "game/text.h"
#include "game/zkoumej.h"

namespace kravalon {
namespace {

using Radky = std::vector<std::string>;

struct Odpoved {
    Radky radky;                    // as the command log gets them
    std::vector<std::string> kde;   // the rows that give it: table, room, word
};

// The answers in table order, each text once.
class Odpovedi {
public:
    void pridej(Radky radky, std::string kde) {
        auto [it, nova] = index_.try_emplace(radky, seznam_.size());
        if (nova) seznam_.push_back({std::move(radky), {}});
        seznam_[it->second].kde.push_back(std::move(kde));
    }
    void pridej(std::string_view tabulka, std::span<const Pravidlo> pravidla) {
        for (const Pravidlo& p : pravidla) {
            Pane log;
            if (p.rozhovor) pridejRozhovor(log, *p.rozhovor);
            else if (!p.odpoved.empty()) log.add(std::string(p.odpoved));
            else continue;
            std::string kde(tabulka);
            kde.append(" ").append(p.mistnost.empty() ? "*" : p.mistnost);
            if (!p.slovo.empty()) kde.append(" ").append(p.slovo);
            if (p.kdyz) kde.append(" ").append(predmety[p.predmet].jmeno).append("=").append(std::to_string(*p.kdyz));
            pridej(std::move(log.radky), std::move(kde));
        }
    }
    const std::vector<Odpoved>& seznam() const { return seznam_; }

private:
    std::vector<Odpoved> seznam_;
    std::map<Radky, std::size_t> index_;
};

Odpovedi vsechny() {
    Odpovedi o;
    o.pridej("brani", brani);
    o.pridej("zkoumani", zkoumani);
    o.pridej("otevirani", otevirani);
    o.pridej("pouzivani", pouzivani);
    o.pridej("mluveni", mluveni);
    o.pridej("darovani", darovani);
    for (const SmerInfo& s : smery) o.pridej({std::string(s.zprava)}, "pohyb " + std::string(s.slovo));
    o.pridej({std::string(nahoruZKr1.zprava)}, "pohyb " + std::string(nahoruZKr1.mistnost) + " nahoru");
    o.pridej({std::string(dvere.zamceno)}, "pohyb " + std::string(dvere.mistnost) + " zamceno");
    for (std::string_view z : odpovediBomby) o.pridej({std::string(z)}, "bomba");
    return o;
}

bool obsahuje(const Radky& prepis, const Radky& radky) {
    return std::search(prepis.begin(), prepis.end(), radky.begin(), radky.end()) != prepis.end();
}

}  // namespace
}  // namespace kravalon

int main(int argc, char** argv) {
    using namespace kravalon;
    std::vector<Radky> prepisy;
    for (int i = 1; i < argc; ++i) {
        std::string obsah;
        if (!nactiSoubor(argv[i], obsah)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        prepisy.push_back(naRadky(obsah));
    }
    const Odpovedi o = vsechny();
    std::size_t chybi = 0;
    for (const Odpoved& a : o.seznam()) {
        if (std::any_of(prepisy.begin(), prepisy.end(), [&](const Radky& p) { return obsahuje(p, a.radky); }))
            continue;
        if (chybi++ == 0) std::printf("Answers that no transcript produces:\n");
        std::string kde;
        for (const std::string& k : a.kde) kde.append(kde.empty() ? "" : ", ").append(k);
        // A conversation by its header; its first line is the empty one.
        const std::string& text = a.radky.size() > 1 ? a.radky[1] : a.radky[0];
        std::printf("  %s: %s\n", kde.c_str(), text.c_str());
    }
    std::printf("Answers produced by a transcript: %zu of %zu (%d transcripts)\n",
                o.seznam().size() - chybi, o.seznam().size(), argc - 1);
    return chybi == 0 ? 0 : 1;
}
