#!/usr/bin/env python3
"""Runs the measurements of docs/quality.md and prints them as Markdown tables.

Called by scripts/bench.sh after the build (folder build-bench); run from the source root.
    python3 bench/mereni.py [core] [terminal] [advent] [window] [commands]   (all when none is named)
Whole-process times come from hyperfine (median of the runs, commands in turn), peak memory
from /usr/bin/time (maximum resident set, median of the runs), the core's costs from Google
Benchmark (median of interleaved repetitions); "advent" pairs the terminal with Debian's advent
run by run and counts instructions with valgrind's callgrind.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

B = "build-bench"
VYSLEDKY = os.path.join(B, "bench-results")


def median(xs):
    return statistics.median(xs)


def spust(prikaz, **kw):
    return subprocess.run(prikaz, check=True, **kw)


def pamet(prikaz, vstup=None, env=None, behu=5):
    """Median peak RSS in KiB of a whole process (its largest process)."""
    hodnoty = []
    for _ in range(behu):
        with tempfile.NamedTemporaryFile("r") as f, open(vstup or os.devnull, "rb") as stdin:
            subprocess.run(["/usr/bin/time", "-f", "%M", "-o", f.name] + prikaz, stdin=stdin,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env, check=False)
            hodnoty.append(int(f.read().strip().splitlines()[-1]))
    return median(hodnoty)


def core():
    out = os.path.join(VYSLEDKY, "core.json")
    spust([os.path.join(B, "bench_game"), "--benchmark_repetitions=15",
           "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.2",
           "--benchmark_out=" + out, "--benchmark_out_format=json"], stdout=subprocess.DEVNULL)
    runs = json.load(open(out))["benchmarks"]
    med = {b["run_name"]: b["real_time"] for b in runs
           if b.get("aggregate_name") == "median"}
    ns = lambda k: med[k]
    print("### Core (median of 15 interleaved repetitions, ns per call)\n")
    print("| benchmark | median ns | floor | ratio | aim |")
    print("|---|---:|---|---:|---:|")
    radky = [
        ("prikaz, unrecognised command", "prikaz_neznamy", None, None),
        ("prikaz, walk (s / j between predsk and vchod)", "prikaz_chuze", "cteni_popisu_chuze", 1.5),
        ("prikaz, examine (zkoumej bramborak)", "prikaz_zkoumej", None, None),
        ("prikaz, conversation (mluv in ch10)", "prikaz_mluv", None, None),
        ("room entry (vchod)", "vstup_do_mistnosti", "cteni_popisu", 1.2),
        ("bare read of data/vchod.dat (floor)", "cteni_popisu", None, None),
        ("bare read of vchod.dat / predsk.dat in turn (floor of the walk)", "cteni_popisu_chuze", None, None),
        ("decoding vchod.dat (Windows-1250 to UTF-8)", "dekodovani_popisu", None, None),
        ("splitting it into lines", "deleni_na_radky", None, None),
    ]
    for popis, k, podlaha, cil in radky:
        if podlaha:
            print(f"| {popis} | {ns(k):.0f} | {podlaha} | {ns(k) / ns(podlaha):.2f} | ≤ {cil} |")
        else:
            print(f"| {popis} | {ns(k):.0f} | | | |")
    print(f"| replay of a journal of 1 000 events (the walkthrough and new games), "
          f"{ns('prehrani_deniku') / 1e6:.2f} ms | {ns('prehrani_deniku'):.0f} | | | ≤ 5 ms |")
    print()


def hyperfine(prikazy, jmeno, behu=30):
    out = os.path.join(VYSLEDKY, jmeno + ".json")
    spust(["hyperfine", "--warmup", "3", "--runs", str(behu), "--export-json", out, "--style", "none"]
          + prikazy, stdout=subprocess.DEVNULL)
    return [median(r["times"]) for r in json.load(open(out))["results"]]


def terminal():
    story = os.path.join(VYSLEDKY, "male.z5")
    spust(["inform6", "-q", "-v5", "bench/male.inf", story], stdout=subprocess.DEVNULL)
    # the same rooms written with the Inform standard library, as stories usually are
    story_k = os.path.join(VYSLEDKY, "male_knihovna.z5")
    spust(["inform6", "-q", "-v5", "+include_path=/usr/share/inform6/library", "bench/male_knihovna.inf",
           story_k], stdout=subprocess.DEVNULL)
    hra = [os.path.join(B, "kravalon"), "--text"]
    frotz = ["/usr/games/dfrotz", "-q", story]
    frotz_k = ["/usr/games/dfrotz", "-q", story_k]
    advent = ["/usr/games/advent"]
    programy = [hra, frotz, frotz_k, advent]
    skripty = ["bench/hra100.in", "bench/male100.in", "bench/male100.in", "bench/advent100.in"]
    casy = hyperfine([f"{' '.join(p)} < {s}" for p, s in zip(programy, skripty)], "terminal")
    rss = [pamet(p, s) for p, s in zip(programy, skripty)]
    print("### Terminal front end: 100 commands, whole process (median of 30 runs)\n")
    print("| program | wall ms | peak RSS KiB | time / kravalon | RSS / kravalon |")
    print("|---|---:|---:|---:|---:|")
    for jmeno, t, m in zip(["kravalon --text < bench/hra100.in", "dfrotz male.z5 < bench/male100.in",
                            "dfrotz male_knihovna.z5 < bench/male100.in", "advent < bench/advent100.in"],
                           casy, rss):
        print(f"| {jmeno} | {t * 1000:.1f} | {m} | {t / casy[0]:.2f} | {m / rss[0]:.2f} |")
    print(f"\nkravalon against dfrotz with the library-free story: time {casy[0] / casy[1]:.2f}×, "
          f"peak RSS {rss[0] / rss[1]:.2f}×; with the library story: time {casy[0] / casy[2]:.2f}×, "
          f"peak RSS {rss[0] / rss[2]:.2f}×; against advent: time {casy[0] / casy[3]:.2f}×, "
          f"peak RSS {rss[0] / rss[3]:.2f}×\n")


def beh(prikaz, vstup):
    """Wall seconds of one run with its input file, started with posix_spawn so that the
    driver's size does not weigh on it."""
    with open(vstup, "rb") as f, open(os.devnull, "wb") as null:
        t0 = time.perf_counter()
        pid = os.posix_spawn(prikaz[0], prikaz, os.environ, file_actions=[
            (os.POSIX_SPAWN_DUP2, f.fileno(), 0), (os.POSIX_SPAWN_DUP2, null.fileno(), 1),
            (os.POSIX_SPAWN_DUP2, null.fileno(), 2)])
        os.waitpid(pid, 0)
        return time.perf_counter() - t0


def instrukce(prikaz, vstup):
    """Instructions the whole process executes, the dynamic loader included (callgrind)."""
    r = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + prikaz,
                       stdin=open(vstup, "rb"), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for radek in r.stderr.splitlines():
        if "Collected :" in radek:
            return int(radek.split(":")[1])
    raise RuntimeError("callgrind gave no count for " + " ".join(prikaz))


def advent():
    """The terminal front end against Debian's advent, in 400 rounds: each round runs both with
    empty input (the start) and with 100 commands, in an order that alternates. The wall ratio
    is taken run against run, the cost of a command as a round's 100 commands less its start."""
    hra = [os.path.join(B, "kravalon"), "--text"]
    adv = ["/usr/games/advent"]
    behy = [(hra, os.devnull), (adv, os.devnull), (hra, "bench/hra100.in"), (adv, "bench/advent100.in")]
    # All on one processor, so that a busy machine moving them between processors weighs on
    # each round alike.
    vsechny = os.sched_getaffinity(0)
    os.sched_setaffinity(0, {max(vsechny)})
    for _ in range(20):
        for p, v in behy:
            beh(p, v)
    kola = []
    for i in range(400):
        poradi = behy if i % 2 == 0 else behy[::-1]
        casy = {id(b): beh(*b) for b in poradi}
        kola.append([casy[id(b)] for b in behy])
    os.sched_setaffinity(0, vsechny)
    h0, a0, h1, a1 = ([k[j] for k in kola] for j in range(4))
    print("### Terminal front end against advent: the start and 100 commands, 400 rounds on one processor\n")
    print("| input | kravalon ms | advent ms | wall ratio (median of the runs' ratios) | instructions kravalon "
          "| advent | ratio | peak RSS KiB kravalon | advent | ratio |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    instr = []
    for nazev, th, ta, (ph, vh), (pa, va) in (("empty (the start)", h0, a0, behy[0], behy[1]),
                                               ("100 commands", h1, a1, behy[2], behy[3])):
        ih, ia = instrukce(ph, vh), instrukce(pa, va)
        mh, ma = pamet(ph, vh, behu=9), pamet(pa, va, behu=9)
        instr.append((ih, ia))
        print(f"| {nazev} | {median(th) * 1000:.2f} | {median(ta) * 1000:.2f} | "
              f"{median([x / y for x, y in zip(th, ta)]):.2f} | {ih} | {ia} | {ih / ia:.2f} | {mh} | {ma} | {mh / ma:.2f} |")
    prikaz_h = median([(y - x) / 100 for x, y in zip(h0, h1)])
    prikaz_a = median([(y - x) / 100 for x, y in zip(a0, a1)])
    print(f"\nper command (a round's 100 commands less its start, median): kravalon {prikaz_h * 1e6:.1f} µs and "
          f"{(instr[1][0] - instr[0][0]) / 100:.0f} instructions, advent {prikaz_a * 1e6:.1f} µs and "
          f"{(instr[1][1] - instr[0][1]) / 100:.0f} instructions; ratio {prikaz_h / prikaz_a:.2f}\n")


def prvni_vykresleni(prikaz, env):
    """Seconds from starting the process to its "first paint" line."""
    t0 = time.perf_counter()
    p = subprocess.Popen(prikaz, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    t, chyby = None, []
    for radek in p.stderr:
        if radek.startswith("first paint"):
            t = time.perf_counter() - t0
        else:
            chyby.append(radek)
    p.wait()
    if t is None:
        raise RuntimeError(" ".join(prikaz) + f" never reported its first paint (exit {p.returncode}): "
                           + "".join(chyby[-5:]))
    return t


# One run's figure moves by a few hundredths between invocations on a shared machine: the
# window's start is timed often enough for its medians to settle.
RUNS_OKNA = 60


def window():
    # scripts/bench.sh starts the virtual screen (start_xvfb in scripts/lib.sh).
    displej = os.environ.get("DISPLAY")
    if not displej:
        raise RuntimeError("no DISPLAY: run through scripts/bench.sh, which starts Xvfb")
    env = dict(os.environ, DISPLAY=displej, KRAVALON_BENCH_FIRST_PAINT="1",
               XDG_RUNTIME_DIR=tempfile.mkdtemp())
    env.pop("QT_QPA_PLATFORM", None)
    hra, okno = [os.path.join(B, "kravalon")], [os.path.join(B, "okno_min")]
    for _ in range(3):
        prvni_vykresleni(hra, env)
        prvni_vykresleni(okno, env)
    a, b = [], []
    for _ in range(RUNS_OKNA):
        a.append(prvni_vykresleni(hra, env))
        b.append(prvni_vykresleni(okno, env))
    rss_a, rss_b = pamet(hra, env=env), pamet(okno, env=env)
    ta, tb = median(a), median(b)
    pary = median([x / y for x, y in zip(a, b)])
    print(f"### Window: process start to first paint under Xvfb (median of {RUNS_OKNA} runs in turn)\n")
    print("| program | start to first paint ms | peak RSS KiB |")
    print("|---|---:|---:|")
    print(f"| kravalon (main window) | {ta * 1000:.1f} | {rss_a} |")
    print(f"| okno_min (bare Qt 6 main window) | {tb * 1000:.1f} | {rss_b} |")
    print(f"\nratios kravalon / bare window: first paint {ta / tb:.2f} (median of pairs {pary:.2f}), "
          f"peak RSS {rss_a / rss_b:.2f}; aim ≤ 1.1\n")


def prikazy_okna():
    out = os.path.join(VYSLEDKY, "okno.json")
    spust([os.path.join(B, "bench_okno"), "--benchmark_out=" + out, "--benchmark_out_format=json"],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    runs = {b["name"]: b["real_time"] for b in json.load(open(out))["benchmarks"]}
    print("### Window: cost per command after a short and a long session (offscreen, µs)\n")
    print("| per command | after 1 000 commands | after 20 000 commands | ratio |")
    print("|---|---:|---:|---:|")
    for popis, jmeno in (("command, panes redrawn, window painted", "prikaz_v_okne"),
                         ("command and panes redrawn, no painting", "prikaz_bez_kresleni")):
        a = runs[f"{jmeno}/1000/iterations:2000"]
        b = runs[f"{jmeno}/20000/iterations:2000"]
        print(f"| {popis} | {a:.0f} | {b:.0f} | {b / a:.2f} |")
    print()


def main():
    os.makedirs(VYSLEDKY, exist_ok=True)
    casti = sys.argv[1:] or ["core", "terminal", "advent", "window", "commands"]
    for c in casti:
        {"core": core, "terminal": terminal, "advent": advent, "window": window, "commands": prikazy_okna}[c]()


if __name__ == "__main__":
    main()
