#include "ui/text/znaky_terminalu.h"

#include <iconv.h>

#include <string>

namespace kravalon {
namespace {

bool jeUtf8(std::string_view k) { return k == "UTF-8" || k == "utf8" || k == "UTF8" || k == "utf-8"; }

}  // namespace

ZnakyTerminalu::ZnakyTerminalu(std::string_view kodovani) {
    if (kodovani.empty() || jeUtf8(kodovani)) return;
    const std::string nazev(kodovani);
    iconv_t cd = iconv_open("UTF-32LE", nazev.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return;
    for (int i = 0; i < 128; ++i) {
        char vstup = static_cast<char>(0x80 + i);
        unsigned char vystup[8] = {};
        char* pv = &vstup;
        char* pz = reinterpret_cast<char*>(vystup);
        std::size_t zbyva = 1, misto = sizeof vystup;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // A byte that is a character by itself in this code page; in a code page of several
        // bytes to a character it is none.
        if (iconv(cd, &pv, &zbyva, &pz, &misto) != static_cast<std::size_t>(-1) && zbyva == 0 &&
            sizeof vystup - misto == 4) {
            const char32_t c = vystup[0] | vystup[1] << 8 | vystup[2] << 16 | static_cast<char32_t>(vystup[3]) << 24;
            if (c >= 0xA0 && c != 0xAD) horni_[static_cast<std::size_t>(i)] = c;  // no control character
        }
    }
    iconv_close(cd);
}

void ZnakyTerminalu::jednotlive(std::deque<char32_t>& ven) {
    for (int i = 0; i < n_; ++i)
        if (const char32_t c = horni_[b_[i] - 0x80u]) ven.push_back(c);
    n_ = 0;
}

void ZnakyTerminalu::dokonci(std::deque<char32_t>& ven) { jednotlive(ven); }

void ZnakyTerminalu::bajt(unsigned char b, std::deque<char32_t>& ven) {
    if (n_ > 0) {
        // The second byte's range excludes the overlong forms, the surrogates and what lies
        // beyond U+10FFFF; the later ones are any continuation byte.
        unsigned char od = 0x80, po = 0xBF;
        if (n_ == 1) {
            if (b_[0] == 0xE0) od = 0xA0;
            if (b_[0] == 0xED) po = 0x9F;
            if (b_[0] == 0xF0) od = 0x90;
            if (b_[0] == 0xF4) po = 0x8F;
        }
        if (b >= od && b <= po) {
            b_[n_++] = b;
            znak_ = znak_ << 6 | (b & 0x3Fu);
            if (n_ == delka_) {
                n_ = 0;
                ven.push_back(znak_);
            }
            return;
        }
        // A broken sequence: its bytes so far on their own, and this byte begins anew.
        jednotlive(ven);
    }
    if (b < 0x80) {
        ven.push_back(b);
        return;
    }
    if (b >= 0xC2 && b <= 0xF4) {
        delka_ = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        znak_ = b & (delka_ == 2 ? 0x1Fu : delka_ == 3 ? 0x0Fu : 0x07u);
        b_[0] = b;
        n_ = 1;
        return;
    }
    // A continuation byte with nothing before it, or a byte that begins no sequence.
    if (const char32_t c = horni_[b - 0x80u]) ven.push_back(c);
}

}  // namespace kravalon
