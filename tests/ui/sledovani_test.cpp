// The change tracker: what a front end draws after each way the core changes a pane.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/sledovani.h"

namespace kravalon {
namespace {

struct Krok {
    const char* co;
    std::function<void(Pane&)> zmen;
    Zmena::Druh bezPorovnani, sPorovnanim;
    std::size_t od;  // the first line to draw, for both
};

// One pane through a sequence of changes, each answered by both kinds of tracker.
TEST(Sledovani, AnswersEachChangeOfAPane) {
    const Krok kroky[] = {
        {"first look", [](Pane&) {}, Zmena::cela, Zmena::cela, 0},
        {"nothing", [](Pane&) {}, Zmena::zadna, Zmena::zadna, 0},
        {"two appended", [](Pane& p) { p.add("c"); p.add("d"); }, Zmena::pripsano, Zmena::pripsano, 2},
        {"refilled alike", [](Pane& p) { p.set({"a", "b", "c", "d"}); }, Zmena::cela, Zmena::zadna, 0},
        {"appended after the refill", [](Pane& p) { p.add("e"); }, Zmena::pripsano, Zmena::pripsano, 4},
        {"refilled otherwise", [](Pane& p) { p.set({"a", "x", "c", "d", "e"}); }, Zmena::cela, Zmena::cela, 0},
        {"cleared and left empty", [](Pane& p) { p.clear(); }, Zmena::cela, Zmena::cela, 0},
        {"appended to the empty pane", [](Pane& p) { p.add("f"); }, Zmena::pripsano, Zmena::pripsano, 0},
        {"cleared, then appended", [](Pane& p) { p.clear(); p.add("f"); p.add("g"); }, Zmena::cela, Zmena::cela, 0},
    };
    Pane p;
    p.set({"a", "b"});
    Sledovani bez, s(true);
    for (const Krok& k : kroky) {
        k.zmen(p);
        const Zmena a = bez.zmena(p), b = s.zmena(p);
        EXPECT_EQ(a.druh, k.bezPorovnani) << k.co;
        EXPECT_EQ(b.druh, k.sPorovnanim) << k.co;
        if (a) {
            EXPECT_EQ(a.od, k.od) << k.co;
        }
        if (b) {
            EXPECT_EQ(b.od, k.od) << k.co;
        }
    }
}

// Replaying what the tracker answers onto a copy gives the pane back, whatever the changes.
TEST(Sledovani, WhatItAnswersRebuildsThePane) {
    for (const bool porovnat : {false, true}) {
        Pane p;
        Sledovani s(porovnat);
        std::vector<std::string> kopie;
        for (int i = 0; i < 200; ++i) {
            switch (i * 7 % 5) {
                case 0: p.add(std::to_string(i)); break;
                case 1: p.clear(); break;
                case 2: p.set({"x", std::to_string(i % 3)}); break;
                default: break;
            }
            const Zmena z = s.zmena(p);
            if (z.druh == Zmena::cela) kopie.clear();
            if (z) kopie.insert(kopie.end(), p.radky.begin() + static_cast<std::ptrdiff_t>(z.od), p.radky.end());
            ASSERT_EQ(kopie, p.radky) << "step " << i << (porovnat ? " comparing" : "");
        }
    }
}

// A front end that draws everything anew (a fresh page) is answered the whole pane.
TEST(Sledovani, ForgettingAnswersTheWholePane) {
    Pane p;
    p.set({"a"});
    Sledovani s;
    s.zmena(p);
    s.zapomen();
    EXPECT_EQ(s.zmena(p).druh, Zmena::cela);
}

}  // namespace
}  // namespace kravalon
