#!/usr/bin/env bash
# Measures the figures of docs/quality.md and prints them: the core's benchmarks, the terminal
# front end against dfrotz and advent, the window against a bare Qt window under Xvfb.
#   scripts/bench.sh [core] [terminal] [advent] [window] [commands]     (all when none is named)
# Installs the programs it compares against; builds into build-bench. Not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
bash scripts/setup.sh --tests
packages=(frotz open-adventure inform6-compiler inform6-library hyperfine xvfb xauth time python3 valgrind)
install_packages "${packages[@]}"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRAVALON_TESTS=OFF >/dev/null
cmake --build build-bench --target bench_game kravalon okno_min bench_okno
# The window's figures are measured on a virtual screen of their own.
start_xvfb 1280x1024x24
trap 'kill "$XVFB_PID"' EXIT
python3 bench/mereni.py "$@"
