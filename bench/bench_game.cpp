// The core's costs per command, each against the floor it cannot go below: the bare read
// of the description file that the command has to load. scripts/bench.sh prints the medians
// and the ratios. Runs from the source root (the shipped data/ folder).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "game/hra.h"
#include "game/text.h"

namespace {

using namespace kravalon;

// Answers Yes to every box.
struct SouhlasnyHost : Host {
    bool otazka(std::string_view) override { return true; }
    void chyba(std::string_view) override {}
    void vedlejsi(Vedlejsi) override {}
    void posledni() override {}
    void zavri() override {}
};

const std::string data = KRAVALON_SOURCE_DIR "/data/";

// A new game, then the given room entered.
struct Hrac {
    SouhlasnyHost host;
    Hra hra{host, data, "/nonexistent/"};
    explicit Hrac(std::string_view mistnost = "predsk") {
        hra.aktivace();
        hra.menu(Polozka::Novhra1);
        hra.mistnost(mistnost);
    }
    void prikaz(std::string_view radek) {
        hra.okno.Edit1.text = radek;
        hra.prikaz();
    }
    // The log only grows; keep it short so that a long run measures the command, not memory.
    void uklid(benchmark::State& s) {
        if ((s.iterations() & 1023) == 0) hra.okno.Memo4.clear();
    }
};

// The floor: open, size, read and close one file into a string, nothing else.
std::string prectiSoubor(const std::string& cesta) {
    const int fd = ::open(cesta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) std::abort();
    struct stat st;
    ::fstat(fd, &st);
    std::string obsah(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t hotovo = 0;
    while (hotovo < obsah.size()) {
        const ssize_t n = ::read(fd, obsah.data() + hotovo, obsah.size() - hotovo);
        if (n <= 0) break;
        hotovo += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return obsah;
}

void prikaz_neznamy(benchmark::State& s) {
    Hrac h;
    for (auto _ : s) {
        h.prikaz("zatancuj si");
        benchmark::DoNotOptimize(h.hra.okno.Memo6.radky.data());
    }
}
BENCHMARK(prikaz_neznamy);

// Walking north from the start room and back: every command enters a room.
void prikaz_chuze(benchmark::State& s) {
    Hrac h;
    bool tam = true;
    for (auto _ : s) {
        h.prikaz(tam ? "s" : "j");
        tam = !tam;
        h.uklid(s);
    }
    if (h.hra.stav.mistnost != "predsk" && h.hra.stav.mistnost != "vchod") s.SkipWithError("walk lost");
}
BENCHMARK(prikaz_chuze);

// The floor of that walk: the two description files it loads, read in turn.
void cteni_popisu_chuze(benchmark::State& s) {
    const std::string a = data + "vchod.dat", b = data + "predsk.dat";
    bool tam = true;
    for (auto _ : s) {
        benchmark::DoNotOptimize(prectiSoubor(tam ? a : b));
        tam = !tam;
    }
}
BENCHMARK(cteni_popisu_chuze);

void prikaz_zkoumej(benchmark::State& s) {
    Hrac h("salmo");
    for (auto _ : s) {
        h.prikaz("zkoumej bramborak");
        h.uklid(s);
    }
}
BENCHMARK(prikaz_zkoumej);

// A whole conversation: the fitter in "ch10" talks as long as the screwdriver is not given.
void prikaz_mluv(benchmark::State& s) {
    Hrac h("ch10");
    for (auto _ : s) {
        h.prikaz("mluv");
        h.uklid(s);
    }
}
BENCHMARK(prikaz_mluv);

void vstup_do_mistnosti(benchmark::State& s) {
    Hrac h;
    for (auto _ : s) {
        h.hra.mistnost("vchod");
        benchmark::DoNotOptimize(h.hra.okno.Memo1.radky.data());
    }
}
BENCHMARK(vstup_do_mistnosti);

void cteni_popisu(benchmark::State& s) {
    const std::string cesta = data + "vchod.dat";
    for (auto _ : s) benchmark::DoNotOptimize(prectiSoubor(cesta));
}
BENCHMARK(cteni_popisu);

// What room entry adds to the read, step by step: decoding and splitting into lines.
void dekodovani_popisu(benchmark::State& s) {
    const std::string obsah = prectiSoubor(data + "vchod.dat");
    for (auto _ : s) benchmark::DoNotOptimize(zWin1250(obsah));
}
BENCHMARK(dekodovani_popisu);

void deleni_na_radky(benchmark::State& s) {
    const std::string text = zWin1250(prectiSoubor(data + "vchod.dat"));
    for (auto _ : s) benchmark::DoNotOptimize(naRadky(text));
}
BENCHMARK(deleni_na_radky);

// 200 000 lines ended by LF (0), CR LF (1) or CR alone (2): the split costs the same per
// byte whatever ends the lines.
void deleni_podle_konce(benchmark::State& s) {
    const std::string_view konce[] = {"\n", "\r\n", "\r"};
    std::string text;
    for (int i = 0; i < 200000; ++i) text.append("ab").append(konce[s.range(0)]);
    for (auto _ : s) benchmark::DoNotOptimize(naRadky(text));
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * text.size()));
}
BENCHMARK(deleni_podle_konce)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A journal of 1 000 events replayed on a running game, as a take-back or a continued game
// does: the walkthrough up to the bomb, each time followed by a new game, until 1 000 events.
void prehrani_deniku(benchmark::State& s) {
    std::vector<std::string> radky;
    {
        std::string obsah;
        if (!nactiSoubor(KRAVALON_SOURCE_DIR "/tests/e2e/walkthrough.in", obsah)) std::abort();
        for (const std::string& r : naRadky(obsah))
            if (r != "nainstaluj bombu") radky.push_back(r);
    }
    SouhlasnyHost host;
    Hra hra{host, data, "/nonexistent/"};
    hra.aktivace();
    while (hra.denik().zaznamy.size() < 1000) {
        for (const std::string& r : radky) {
            if (hra.denik().zaznamy.size() >= 1000) break;
            if (r == ":nova") {
                hra.menu(Polozka::Novhra1);
            } else {
                hra.napis(r);
                hra.Edit1KeyPress(U'\r');
            }
        }
    }
    const Denik denik = hra.denik();
    for (auto _ : s) {
        if (!hra.obnov(denik)) s.SkipWithError("replay refused");
        benchmark::DoNotOptimize(hra.okno.Memo4.radky.data());
    }
    s.counters["events"] = static_cast<double>(denik.zaznamy.size());
}
BENCHMARK(prehrani_deniku);

}  // namespace

BENCHMARK_MAIN();
