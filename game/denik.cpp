// The journal as a file, and what can be wrong with one.
#include "game/denik.h"

#include <array>
#include <charconv>

namespace kravalon {
namespace {

// The reader compares this prefix byte for byte, spaces included, and takes the rest of the line
// as the version. Changing the wording makes existing journals read as damaged.
constexpr std::string_view hlavicka = "Kravalon 3 - deník rozehrané hry, verze ";
// Raise this when the line format changes: a journal with any other number is then refused as
// another version instead of being parsed wrongly.
constexpr int verze = 1;
constexpr std::string_view paticka = "konec ";

// One table serves both directions, writing and reading. An item left out of it would be written
// as an empty word, which ctiZaznam refuses, and with it the whole journal.
struct JmenoPolozky {
    Polozka polozka;
    std::string_view jmeno;
};
// The menu items by the words of the line protocol.
constexpr JmenoPolozky jmenaPolozek[] = {
    {Polozka::Novhra1, "nova"},   {Polozka::Nastuloenouhru1, "nacist"}, {Polozka::Uloitstvajchru1, "ulozit"},
    {Polozka::Konec1, "konec"},   {Polozka::napov, "napoveda"},         {Polozka::About1, "about"},
    {Polozka::Pbh1, "pribeh"},    {Polozka::Pkazy1, "prikazy"},
};

// Built at compile time, one entry per byte value, for the reflected CRC-32 that takes the low bit
// first. For example, entry 128 shifts right seven times to 1, and the eighth step turns that into
// 0xEDB88320.
constexpr std::array<std::uint32_t, 256> tabulkaCrc = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}();

std::uint32_t crc32(std::string_view s) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char z : s) c = tabulkaCrc[(c ^ static_cast<unsigned char>(z)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Lowercase only, matching what cisliceHex accepts.
constexpr char hex[] = "0123456789abcdef";

// Bytes that would break a line, or a field where `mezera`, as %XX.
void pridejEsc(std::string& out, std::string_view s, bool mezera) {
    // The percent sign is escaped too, so decoding is unambiguous. Bytes from 0x80 up pass
    // through, which keeps UTF-8 text readable. With `mezera` set, "a b%" becomes "a%20b%25";
    // without it, "a b%25".
    for (const char z : s) {
        const auto u = static_cast<unsigned char>(z);
        if (u < 0x20 || u == 0x7F || z == '%' || (mezera && z == ' ')) {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += z;
        }
    }
}

// Gives -1 for anything that is not a digit, uppercase A to F included.
int cisliceHex(char z) {
    if (z >= '0' && z <= '9') return z - '0';
    if (z >= 'a' && z <= 'f') return z - 'a' + 10;
    return -1;
}

std::optional<std::string> zEsc(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Both digits must still be there: "%41" gives "A", while "%4" at the end fails the whole
        // text.
        if (i + 2 >= s.size()) return std::nullopt;
        const int a = cisliceHex(s[i + 1]), b = cisliceHex(s[i + 2]);
        if (a < 0 || b < 0) return std::nullopt;
        out += static_cast<char>(a * 16 + b);
        i += 2;
    }
    return out;
}

// Two digits make one byte, so an odd length means a broken field. An empty field is valid and
// gives no bytes.
std::optional<std::string> zHex(std::string_view s) {
    if (s.size() % 2) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const int a = cisliceHex(s[i]), b = cisliceHex(s[i + 1]);
        if (a < 0 || b < 0) return std::nullopt;
        out += static_cast<char>(a * 16 + b);
    }
    return out;
}

void pridejOdpoved(std::string& out, const Odpoved& o) {
    // The space separates answers from the item's word and from each other, so no answer may
    // contain a bare space. That is why slot bytes go out as hex and messages have their spaces
    // escaped: "File not found" becomes "!File%20not%20found".
    out += ' ';
    switch (o.druh) {
        case Odpoved::Druh::ano: out += 'a'; break;
        case Odpoved::Druh::ne: out += 'n'; break;
        case Odpoved::Druh::ulozeno: out += 'u'; break;
        case Odpoved::Druh::nahrano:
            out += 'l';
            for (const char z : o.data) {
                const auto u = static_cast<unsigned char>(z);
                out += hex[u >> 4];
                out += hex[u & 15];
            }
            break;
        case Odpoved::Druh::chyba:
            out += '!';
            pridejEsc(out, o.data, true);
            break;
    }
}

// Reverses pridejOdpoved for one field, without its leading space. The letters that carry no data
// must stand alone, so "ax" is refused.
std::optional<Odpoved> ctiOdpoved(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const std::string_view zbytek = s.substr(1);
    switch (s[0]) {
        case 'a': if (zbytek.empty()) return Odpoved{Odpoved::Druh::ano, {}}; break;
        case 'n': if (zbytek.empty()) return Odpoved{Odpoved::Druh::ne, {}}; break;
        case 'u': if (zbytek.empty()) return Odpoved{Odpoved::Druh::ulozeno, {}}; break;
        case 'l':
            if (auto d = zHex(zbytek)) return Odpoved{Odpoved::Druh::nahrano, std::move(*d)};
            break;
        case '!':
            if (auto d = zEsc(zbytek)) return Odpoved{Odpoved::Druh::chyba, std::move(*d)};
            break;
        default: break;
    }
    return std::nullopt;
}

// Reverses radekDeniku for one line, without its line end. For example, "m ulozit a u" gives the
// save item with two answers, Yes and then slot written. `zmena` keeps its default, false.
std::optional<Zaznam> ctiZaznam(std::string_view r) {
    Zaznam z;
    if (r == "a") return zaznamDruhu(Zaznam::Druh::aktivace);
    if (r == "e") return zaznamDruhu(Zaznam::Druh::enter);
    if (r.starts_with("t ")) {
        auto t = zEsc(r.substr(2));
        if (!t) return std::nullopt;
        return zaznamDruhu(Zaznam::Druh::text, std::move(*t));
    }
    if (!r.starts_with("m ")) return std::nullopt;
    r.remove_prefix(2);
    const std::size_t mezera = r.find(' ');
    // With no space, find gives npos and the word is the whole rest of the line.
    const std::string_view jmeno = r.substr(0, mezera);
    bool znama = false;
    for (const JmenoPolozky& j : jmenaPolozek) {
        if (j.jmeno == jmeno) {
            z.polozka = j.polozka;
            znama = true;
        }
    }
    if (!znama) return std::nullopt;
    z.druh = Zaznam::Druh::menu;
    if (mezera == std::string_view::npos) return z;
    r.remove_prefix(mezera + 1);
    // Each pass takes one field up to the next space. A doubled or trailing space leaves an empty
    // field, which ctiOdpoved refuses.
    for (;;) {
        const std::size_t dalsi = r.find(' ');
        auto o = ctiOdpoved(r.substr(0, dalsi));
        if (!o) return std::nullopt;
        z.odpovedi.push_back(std::move(*o));
        if (dalsi == std::string_view::npos) break;
        r.remove_prefix(dalsi + 1);
    }
    return z;
}

}  // namespace

std::string_view slovoPolozky(Polozka polozka) {
    for (const JmenoPolozky& j : jmenaPolozek)
        if (j.polozka == polozka) return j.jmeno;
    return {};
}

// Depends on `zmena`, which the file does not hold, so a journal fresh from ctiDenik answers false
// until those flags are set.
bool Denik::maPrikaz() const {
    for (const Zaznam& z : zaznamy)
        if (prikaz(z)) return true;
    return false;
}

std::string zacatekDeniku(std::uint32_t semeno) {
    std::string out(hlavicka);
    out += std::to_string(verze);
    out += "\nsemeno ";
    out += std::to_string(semeno);
    out += '\n';
    return out;
}

std::string radekDeniku(const Zaznam& z) {
    std::string out;
    switch (z.druh) {
        case Zaznam::Druh::aktivace: out += 'a'; break;
        case Zaznam::Druh::enter: out += 'e'; break;
        case Zaznam::Druh::text:
            out += "t ";
            pridejEsc(out, z.text, false);
            break;
        case Zaznam::Druh::menu:
            out += "m ";
            out += slovoPolozky(z.polozka);
            for (const Odpoved& o : z.odpovedi) pridejOdpoved(out, o);
            break;
    }
    out += '\n';
    return out;
}

// Expects the lines of zacatekDeniku followed by whole lines of radekDeniku. Escaping keeps line
// ends out of the events, so counting line ends counts events: five lines mean three events.
std::string uzavriDenik(std::string out) {
    std::size_t radku = 0;
    for (const char z : out) radku += z == '\n';
    radku = radku >= 2 ? radku - 2 : 0;  // the version's and the seed's lines are no events
    char crc[9];
    const std::uint32_t c = crc32(out);
    // Highest digit first and padded with zeros, because the reader insists on exactly eight
    // digits.
    for (int i = 0; i < 8; ++i) crc[i] = hex[(c >> (28 - 4 * i)) & 15];
    crc[8] = '\0';
    out += paticka;
    out += std::to_string(radku);
    out += ' ';
    out += crc;
    out += '\n';
    return out;
}

std::string zapisDeniku(const Denik& denik) {
    std::string out = zacatekDeniku(denik.semeno);
    for (const Zaznam& z : denik.zaznamy) out += radekDeniku(z);
    return uzavriDenik(std::move(out));
}

CteniDeniku ctiDenik(std::string_view obsah) {
    if (obsah.size() > nejvetsiDenik) return {std::nullopt, VadaDeniku::velky};
    // The version first: a newer program's journal may look like anything after its first line.
    const std::size_t konecHlavicky = obsah.find('\n');
    // Without a line end, a beginning of the fixed prefix counts as cut short, an empty file
    // included.
    if (konecHlavicky == std::string_view::npos) {
        return {std::nullopt, hlavicka.starts_with(obsah) ? VadaDeniku::neuplny : VadaDeniku::poskozeny};
    }
    const std::string_view prvni = obsah.substr(0, konecHlavicky);
    if (!prvni.starts_with(hlavicka)) return {std::nullopt, VadaDeniku::poskozeny};
    if (prvni.substr(hlavicka.size()) != std::to_string(verze)) return {std::nullopt, VadaDeniku::jinaVerze};

    // The last line: the count and the checksum of everything before it.
    if (obsah.back() != '\n') return {std::nullopt, VadaDeniku::neuplny};
    // The search starts before the final line end, so it finds the one that closes the line before
    // the last.
    const std::size_t zacatekPaticky = obsah.rfind('\n', obsah.size() - 2) + 1;
    const std::string_view posledni = obsah.substr(zacatekPaticky, obsah.size() - 1 - zacatekPaticky);
    // A file cut at a line boundary ends in an event or the seed instead of the footer, so it is
    // reported as cut short.
    if (zacatekPaticky <= konecHlavicky || !posledni.starts_with(paticka)) return {std::nullopt, VadaDeniku::neuplny};
    const std::string_view telo = obsah.substr(0, zacatekPaticky);
    const std::string_view udaje = posledni.substr(paticka.size());
    const std::size_t mezera = udaje.find(' ');
    std::size_t pocet = 0;
    std::uint32_t crc = 0;
    if (mezera == std::string_view::npos) return {std::nullopt, VadaDeniku::poskozeny};
    const auto [k1, e1] = std::from_chars(udaje.data(), udaje.data() + mezera, pocet);
    const auto [k2, e2] = std::from_chars(udaje.data() + mezera + 1, udaje.data() + udaje.size(), crc, 16);
    // Both numbers must use up their whole field, so trailing characters are refused. The checksum
    // is compared before any event is parsed.
    if (e1 != std::errc() || k1 != udaje.data() + mezera || e2 != std::errc() || k2 != udaje.data() + udaje.size() ||
        udaje.size() - mezera - 1 != 8 || crc != crc32(telo))
        return {std::nullopt, VadaDeniku::poskozeny};

    Denik denik;
    std::string_view zbytek = telo.substr(konecHlavicky + 1);
    bool semeno = false;
    while (!zbytek.empty()) {
        // `telo` ends with a line end, so one is found on every pass; the remove_prefix below
        // relies on that to move forward.
        const std::size_t n = zbytek.find('\n');
        const std::string_view r = zbytek.substr(0, n);
        zbytek.remove_prefix(n + 1);
        // The first line after the version must be the seed, and from_chars refuses a number too
        // big for 32 bits.
        if (!semeno) {
            if (!r.starts_with("semeno ")) return {std::nullopt, VadaDeniku::poskozeny};
            const auto [k, e] = std::from_chars(r.data() + 7, r.data() + r.size(), denik.semeno);
            if (e != std::errc() || k != r.data() + r.size()) return {std::nullopt, VadaDeniku::poskozeny};
            semeno = true;
            continue;
        }
        auto z = ctiZaznam(r);
        if (!z) return {std::nullopt, VadaDeniku::poskozeny};
        denik.zaznamy.push_back(std::move(*z));
    }
    // Without a seed line the loop never ran. The count must match the events parsed, even when
    // the checksum is right.
    if (!semeno || denik.zaznamy.size() != pocet) return {std::nullopt, VadaDeniku::poskozeny};
    return {std::move(denik), VadaDeniku::zadna};
}

std::string_view textVady(VadaDeniku vada) {
    switch (vada) {
        case VadaDeniku::zadna: return {};
        case VadaDeniku::neuplny: return "Rozehraná hra se nedá obnovit: její záznam je useknutý.";
        case VadaDeniku::poskozeny: return "Rozehraná hra se nedá obnovit: její záznam je poškozený.";
        case VadaDeniku::jinaVerze: return "Rozehraná hra se nedá obnovit: její záznam je z jiné verze hry.";
        case VadaDeniku::velky: return "Rozehraná hra se nedá obnovit: její záznam je příliš velký.";
    }
    return {};
}

}  // namespace kravalon
