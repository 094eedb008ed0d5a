#!/usr/bin/env bash
# The terminal's program and its modules hold each function and each static once: the full
# screen's module plays the core that the program holds (so there is one save step hook, one set
# of tables), and the line editor shares nothing with the program either. The window module,
# which the started program loads itself, holds its own core on the shared C++ runtime: it shows
# only its two entry points, and the started program, whose C++ runtime is its own, shows none of
# it, so that nothing in the one binds to the other. Then the started program, without a display,
# loads the window module.
#   jedna_kopie.sh PROGRAM MODULE... [--okna STARTED_PROGRAM WINDOW_MODULE]
set -euo pipefail
program=$1
shift
moduly=()
while [ $# -gt 0 ] && [ "$1" != --okna ]; do
  moduly+=("$1")
  shift
done
spousteny="" okna=""
if [ $# -gt 0 ]; then
  spousteny=$2 okna=$3
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Names of the functions and data a file defines for others to see. Inline functions and
# template instances, which any file may hold a copy of, are left out (nm lists them as W, V,
# u), and so are the names the linker and the runtime define in every file (_end, _init, ...).
definuje() {
  nm -C --defined-only "$1" | awk '$2 ~ /^[TDBR]$/ { $1 = ""; $2 = ""; print substr($0, 3) }' | grep -v '^_' | sort -u
}

definuje "$program" >"$tmp/program"
grep -q '^kravalon::Hra::' "$tmp/program" || { echo "FAIL: $program does not hold the core" >&2; exit 1; }
failed=0
for modul in "${moduly[@]}"; do
  definuje "$modul" >"$tmp/modul"
  comm -12 "$tmp/program" "$tmp/modul" >"$tmp/obe"
  if [ -s "$tmp/obe" ]; then
    echo "FAIL: $modul holds a second copy of these, which $program holds too:" >&2
    head -20 "$tmp/obe" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1

# Whether the window module is there depends on the build; when it is, it shows its entry points
# alone, the started program shows no C++ name of its own runtime or its core, and the module
# loads.
if [ -n "$okna" ]; then
  nm -D --defined-only "$okna" | awk '{ print $3 }' | sort >"$tmp/okna"
  printf '%s\n' kravalon_lze_otevrit_okno kravalon_spust_okna >"$tmp/vstupy"
  if ! cmp -s "$tmp/okna" "$tmp/vstupy"; then
    echo "FAIL: $okna shows more than its entry points:" >&2
    comm -23 "$tmp/okna" "$tmp/vstupy" | head -20 >&2
    exit 1
  fi
  nm -D --defined-only "$spousteny" | awk '$3 ~ /^_Z/ { print $3 }' | c++filt >"$tmp/jmena"
  if readelf -d "$spousteny" | grep -q 'NEEDED.*libstdc++'; then
    # On the shared runtime (the sanitizer build) the program shows the names of the runtime that
    # it holds copies of, as any program does, and the module binds them to the same runtime.
    grep -Ev '^(std::|(typeinfo|typeinfo name|vtable|VTT|guard variable) for std::)' "$tmp/jmena" >"$tmp/spousteny" || true
  else
    cp "$tmp/jmena" "$tmp/spousteny"
  fi
  if [ -s "$tmp/spousteny" ]; then
    echo "FAIL: $spousteny shows C++ names that the window module would bind to:" >&2
    head -20 "$tmp/spousteny" >&2
    exit 1
  fi
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$spousteny" </dev/null >"$tmp/out" 2>"$tmp/err" || rc=$?
  if [ "$rc" -ne 1 ] || ! grep -q 'no display' "$tmp/err" || grep -q 'cannot load' "$tmp/err"; then
    echo "FAIL: $spousteny did not load its window module (exit $rc): $(cat "$tmp/err")" >&2
    exit 1
  fi
fi
echo "one copy of every definition in $program and its modules${okna:+; the window module on its own}"
