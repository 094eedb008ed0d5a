// Prints the chrome table as JSON: the site's popis_okna.js, from which the page makes its
// menu and gives its controls their captions, keys, hints and screen-reader names before the
// core has loaded (web/stranka/okno.js); the site's fonts take its letters, the page tests
// compare the page with it. A menu item's number is its place in `Polozka`, the one k_menu takes.
#include <cstdio>
#include <string>

#include "ui/popis_okna.h"
#include "web/json.h"

namespace kravalon {
namespace {

using json::pridejJson;

std::string chromeJson() {
    std::string out = "{\"nadpis\":";
    pridejJson(out, popis::nadpisHlavniho);
    out += ",\"nazevMenu\":";
    pridejJson(out, popis::nazevMenu);
    out += ",\"nabidky\":[";
    for (const popis::Nabidka& n : popis::nabidky) {
        if (out.back() != '[') out += ',';
        out += "{\"jmeno\":";
        pridejJson(out, n.jmeno);
        out += ",\"titulek\":";
        pridejJson(out, n.titulek);
        out += ",\"polozky\":[";
        for (const popis::PolozkaMenu& m : n.polozky) {
            if (out.back() != '[') out += ',';
            out += "{\"jmeno\":";
            pridejJson(out, m.jmeno);
            if (!m.oddelovac()) {
                out += ",\"text\":";
                pridejJson(out, m.text);
                out += ",\"klavesa\":";
                pridejJson(out, m.klavesa);
                out += ",\"cislo\":" + std::to_string(static_cast<int>(m.polozka));
            }
            out += '}';
        }
        out += "]}";
    }
    out += "],\"prvky\":[";
    for (const popis::Prvek& p : popis::prvky()) {
        if (out.back() != '[') out += ',';
        const std::pair<const char*, std::string_view> pole[] = {
            {"okno", p.okno}, {"jmeno", p.jmeno}, {"text", p.text},
            {"napoveda", p.napoveda}, {"nazev", p.nazev}, {"popis", p.popis}};
        out += '{';
        for (const auto& [klic, hodnota] : pole) {
            if (hodnota.empty()) continue;
            if (out.back() != '{') out += ',';
            out += '"';
            out += klic;
            out += "\":";
            pridejJson(out, hodnota);
        }
        out += '}';
    }
    out += "],\"okna\":[";
    for (const popis::OknoPopis& o : popis::okna) {
        if (out.back() != '[') out += ',';
        out += "{\"jmeno\":";
        pridejJson(out, o.jmeno);
        out += ",\"nadpis\":";
        pridejJson(out, o.nadpis);
        out += ",\"tlacitko\":";
        pridejJson(out, o.tlacitko);
        out += '}';
    }
    out += "],\"box\":{";
    const std::pair<const char*, std::string_view> box[] = {{"otazka", popis::nadpisOtazky}, {"ano", popis::ano},
                                                            {"ne", popis::ne}, {"chyba", popis::nadpisChyby},
                                                            {"ok", popis::ok}};
    for (const auto& [klic, text] : box) {
        if (out.back() != '{') out += ',';
        out += '"';
        out += klic;
        out += "\":";
        pridejJson(out, text);
    }
    return out + "}}";
}

}  // namespace
}  // namespace kravalon

int main() { std::printf("%s\n", kravalon::chromeJson().c_str()); }
