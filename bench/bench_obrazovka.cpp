// The full screen from a key to the updated terminal, at 200 × 60 with a 20 000-line command
// log: a letter typed into the command line, and a command that walks to another room. The
// screen goes to a file in memory through ncurses as it would to a terminal; its growth is the
// bytes a terminal would be sent.
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ui/text/ncurses_platno.h"
#include "ui/text/obrazovka.h"

namespace {

using kravalon::Klavesa;

struct Hra200x60 {
    std::FILE* ven = nullptr;
    std::FILE* dovnitr = nullptr;
    std::unique_ptr<kravalon::Platno> platno;
    std::unique_ptr<kravalon::Obrazovka> o;

    Hra200x60() {
        if (chdir(KRAVALON_SOURCE_DIR) != 0) std::abort();
        setenv("TERM", "xterm-256color", 1);
        setenv("LINES", "60", 1);
        setenv("COLUMNS", "200", 1);
        // In memory: what is measured is the screen, not a disk.
        const int fd = memfd_create("obrazovka", 0);
        ven = fd >= 0 ? fdopen(fd, "w") : nullptr;
        if (!ven) std::abort();
        dovnitr = std::fopen("/dev/null", "r");
        platno = kravalon::ncursesPlatno(ven, dovnitr);
        if (!platno) std::abort();
        o = std::make_unique<kravalon::Obrazovka>(*platno);
        // Laid out first: a key before the first drawing finds the screen too small.
        o->kresli();
        o->klavesa({Klavesa::funkce, 0, 5});  // a new game
        if (o->hra().stav.mistnost != "predsk") {
            std::fprintf(stderr, "bench_obrazovka: no game started (room %s)\n", o->hra().stav.mistnost.c_str());
            std::abort();
        }
        auto& log = o->hra().okno.Memo4;
        for (int i = 0; i < 20000; ++i)
            log.add(">> Řádek " + std::to_string(i) + " záznamu vykonaných příkazů, dost dlouhý na to, aby se zalomil.");
        o->kresli();
    }
    ~Hra200x60() {
        o.reset();
        platno.reset();
        std::fclose(ven);
        std::fclose(dovnitr);
    }
};

double bajty(std::FILE* f) {
    std::fflush(f);
    struct stat s {};
    fstat(fileno(f), &s);
    return static_cast<double>(s.st_size);
}

Hra200x60& hra() {
    static Hra200x60 h;
    return h;
}

void klavesa_v_prikazovem_radku(benchmark::State& state) {
    auto& o = *hra().o;
    const double pred = bajty(hra().ven);
    bool psat = true;
    for (auto _ : state) {
        o.klavesa(psat ? Klavesa{Klavesa::psani, U'ž'} : Klavesa{Klavesa::zpet});
        psat = !psat;
    }
    state.counters["bajtu"] = (bajty(hra().ven) - pred) / static_cast<double>(state.iterations());
}
BENCHMARK(klavesa_v_prikazovem_radku);

void prikaz_chuze(benchmark::State& state) {
    auto& o = *hra().o;
    const double pred = bajty(hra().ven);
    o.klavesa({Klavesa::escape});  // what the typing left in the command line
    const std::size_t logPred = o.hra().okno.Memo4.radky.size();
    bool sever = true;
    for (auto _ : state) {
        o.klavesa({Klavesa::psani, sever ? U's' : U'j'});
        o.klavesa({Klavesa::enter});
        sever = !sever;
    }
    // Each walk answers in the log: a walk that did not happen would measure nothing.
    if (o.hra().okno.Memo4.radky.size() < logPred + state.iterations()) state.SkipWithError("the walk did not walk");
    state.counters["bajtu"] = (bajty(hra().ven) - pred) / static_cast<double>(state.iterations());
    state.counters["log"] = static_cast<double>(o.hra().okno.Memo4.radky.size());
}
BENCHMARK(prikaz_chuze);

}  // namespace

BENCHMARK_MAIN();
