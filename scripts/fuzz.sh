#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (folder build-fuzz) and runs each one
# from a copy of its seed corpus fuzz/corpus/NAME, so the committed corpus never grows here.
# Fails on the first crash, leak, hang or broken invariant, and prints the input that did it.
#   scripts/fuzz.sh [SECONDS] [more libFuzzer options, e.g. -jobs=8 -workers=8]
# Runs from the source root.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true

# clang by its plain name, which Debian's clang package gives to its own version; where only a
# versioned one is installed, the newest of those.
cc=clang cxx=clang++
if ! command -v "$cxx" >/dev/null; then
  cxx=$(compgen -c clang++- | grep -E '^clang\+\+-[0-9]+$' | sort -t- -k2 -n | tail -1)
  [ -n "$cxx" ] || { echo "fuzz.sh: no clang++ found (bash scripts/setup.sh --tests)" >&2; exit 1; }
  cc=clang-${cxx##*-}
fi
CC=$cc CXX=$cxx cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKRAVALON_FUZZ=ON -DKRAVALON_HARDENING=OFF -DKRAVALON_QT=OFF -DKRAVALON_TESTS=OFF -DKRAVALON_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)"

failed=0 passed=0
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  target=build-fuzz/fuzz_$name
  work=build-fuzz/corpus/$name
  log=build-fuzz/fuzz_$name.log
  rm -rf "$work" build-fuzz/crash-"$name"-*
  mkdir -p "$work"
  cp "$seeds"* "$work"/
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix=build-fuzz/crash-"$name"- "$@" "$work" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "fuzz_$name: ${runs:-?} inputs in ${seconds} s, no crash"
    passed=$((passed + 1))
  else
    echo "fuzz_$name: FAILED (log $log)"
    grep -E -A30 '^==[0-9]+==ERROR|runtime error|invariant broken|broken:' "$log" | head -60 || tail -40 "$log"
    ls build-fuzz/crash-"$name"-* 2>/dev/null || true
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
