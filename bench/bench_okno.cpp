// The main window's cost per command as the log grows: a command typed and sent with Enter,
// the panes redrawn and the window painted, after 1 000 and after 20 000 commands. The
// panes are redrawn from what changed, so the two should cost the same. Offscreen platform;
// runs from the source root (the shipped data/ folder).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "ui/qt/hlavni_form.h"
#include "ui/qt/okna.h"

namespace {

struct Okno {
    QTemporaryDir slot;
    std::unique_ptr<Okna> okna;
    Thlavni_form* hlavni;
    QLineEdit* radek;
    bool sever = true;

    Okno() {
        okna = std::make_unique<Okna>(KRAVALON_SOURCE_DIR "/data/", (slot.path() + "/").toStdString());
        hlavni = &okna->hlavni_form();
        hlavni->show();
        QCoreApplication::processEvents();
        hlavni->hra().menu(kravalon::Polozka::Novhra1);  // through the core: no box to answer
        radek = hlavni->findChild<QLineEdit*>("Edit1");
    }
    // One walk between the first two rooms, typed and sent as the player does, then painted
    // unless `kresli` is false.
    void prikaz(bool kresli = true) {
        radek->setText(sever ? "s" : "j");
        sever = !sever;
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(radek, &enter);
        if (kresli) QCoreApplication::processEvents();
    }
};

void prikaz_v_okne(benchmark::State& s) {
    Okno o;
    for (int64_t i = 0; i < s.range(0); ++i) o.prikaz();
    const auto radku = o.hlavni->hra().okno.Memo4.radky.size();
    for (auto _ : s) o.prikaz();
    s.counters["log_lines"] = static_cast<double>(radku);
}
BENCHMARK(prikaz_v_okne)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The same without painting: the command and the redraw of the panes alone.
void prikaz_bez_kresleni(benchmark::State& s) {
    Okno o;
    for (int64_t i = 0; i < s.range(0); ++i) o.prikaz(false);
    QCoreApplication::processEvents();
    const auto radku = o.hlavni->hra().okno.Memo4.radky.size();
    for (auto _ : s) o.prikaz(false);
    s.counters["log_lines"] = static_cast<double>(radku);
}
BENCHMARK(prikaz_bez_kresleni)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
