// Fixed texts of the windows that both front ends show.
#pragma once
#include <array>
#include <string_view>

namespace kravalon::texty {

extern const std::array<std::string_view, 9> uvitani;     // description pane at start-up
extern const std::array<std::string_view, 13> reklamniSeznam;  // command log at start-up
extern const std::array<std::string_view, 18> pribeh;     // story window
extern const std::array<std::string_view, 15> konec;      // final window: the ending
inline constexpr std::string_view heslo = "ROŽ";
extern const std::array<std::string_view, 3> soutez;      // final window: the contest note
extern const std::array<std::string_view, 14> prikazy;    // command list window, Label1..Label14
extern const std::array<std::string_view, 14> about;      // about window, top to bottom
inline constexpr std::string_view autor = "Vilém Kvelt";
inline constexpr std::string_view nadpisPosledni = "A jak to skončí ....";
inline constexpr std::string_view nadpisPribeh = "Jak to všechno začalo";
inline constexpr std::string_view nadpisPrikazy = "Seznam příkazů";

}  // namespace kravalon::texty
