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
extern const std::array<std::string_view, 15> about;      // about window, top to bottom
inline constexpr std::string_view autor = "Vilém Kvelt";
// The version as the status bar shows it.
inline constexpr std::string_view verze = "ver. 3.1.3";
// The about window's pieces; `about` holds them as the terminal prints them.
inline constexpr std::string_view firma = "Kvelt Software Production [KSoP]";
inline constexpr std::string_view namet = "Námět: ";
inline constexpr std::string_view nametKdo = "Kvelt";
inline constexpr std::string_view scenar = "scénář a programování:";
inline constexpr std::string_view email = "vilem@kvelt-software.cz";
inline constexpr std::string_view web = "www.kvelt-software.cz";
inline constexpr std::string_view portal = "www.textovkarna.cz";
inline constexpr std::string_view nadpisAbout = "Kravalon - About";
inline constexpr std::string_view nadpisNapoveda = "Kravalon - Nápověda";
inline constexpr std::string_view nashledanou = "Na další setkání s Vámi se těší";  // final window, over the banner
inline constexpr std::string_view nadpisPosledni = "A jak to skončí ....";
inline constexpr std::string_view nadpisPribeh = "Jak to všechno začalo";
inline constexpr std::string_view nadpisPrikazy = "Seznam příkazů";

}  // namespace kravalon::texty
