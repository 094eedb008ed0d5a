// JSON as the page reads it from the core: strings and lists of strings.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kravalon::json {

inline void pridejJson(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; unsigned, they are copied as they are and UTF-8 stays UTF-8.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[u >> 4];
                    out += hex[u & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

template <class Radky> void pridejRadky(std::string& out, const Radky& radky, std::size_t od = 0) {
    out += '[';
    std::size_t i = 0;
    for (const auto& r : radky) {
        if (i++ < od) continue;
        // An item ends in a quote, so a last '[' means none is written yet, however many lines od
        // skipped. Of four lines, od 2 gives the last two and od 4 gives [].
        if (out.back() != '[') out += ',';
        pridejJson(out, r);
    }
    out += ']';
}

}  // namespace kravalon::json
