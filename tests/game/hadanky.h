// A new game on a throw-away data folder, put straight into a room and a set of item
// states, for the tests of the verbs.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "docasna_data.h"
#include "fake_host.h"

namespace kravalon::test {

using Radky = std::vector<std::string>;

struct Hadanka {
    DocasnaData data;
    FakeHost host;
    Hra hra{host, data.cesta(), data.cesta()};

    Hadanka() {
        hra.aktivace();
        hra.menu(Polozka::Novhra1);
    }
    // Enters `kod` with the given item states set first, as if the player had walked there.
    Hadanka& v(std::string_view kod, std::initializer_list<std::pair<Predmet, std::int32_t>> stavy = {}) {
        for (auto [p, h] : stavy) hra.stav[p] = h;
        EXPECT_TRUE(hra.mistnost(kod)) << kod;
        return *this;
    }
    // Types a line, presses Enter and returns the lines it appended to the command log.
    Radky pis(std::string_view radek) {
        const std::size_t pred = hra.okno.Memo4.radky.size();
        hra.napis(radek);
        hra.Edit1KeyPress(U'\r');
        return Radky(hra.okno.Memo4.radky.begin() + static_cast<std::ptrdiff_t>(pred),
                     hra.okno.Memo4.radky.end());
    }
    std::int32_t operator[](Predmet p) const { return hra.stav[p]; }
};

// A conversation as the command log shows it.
inline Radky rozhovor(std::string hlavicka, std::initializer_list<std::string> repliky) {
    Radky r{"", "Rozhovor mezi Tebou a " + hlavicka + ":"};
    r.insert(r.end(), repliky);
    return r;
}

// Every room code.
inline std::vector<std::string_view> vsechnyMistnosti() {
    std::vector<std::string_view> kody;
    for (const Mistnost& m : mistnosti) kody.push_back(m.kod);
    return kody;
}

}  // namespace kravalon::test
