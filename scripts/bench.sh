#!/usr/bin/env bash
# Measures the figures of docs/quality.md and prints them: the core's benchmarks, the terminal
# front end against dfrotz and advent, the window against a bare Qt window under Xvfb.
#   scripts/bench.sh [core] [terminal] [window] [commands]      (all when none is named)
# Installs the programs it compares against; builds into build-bench. Not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
packages=(frotz open-adventure inform6-compiler inform6-library hyperfine xvfb xauth time python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRAVALON_TESTS=OFF >/dev/null
cmake --build build-bench --target bench_game kravalon okno_min bench_okno
python3 bench/mereni.py "$@"
