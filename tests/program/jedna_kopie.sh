#!/usr/bin/env bash
# The program and its modules hold each function and each static once: the window module plays
# the core that the program holds (so there is one save step hook, one set of tables), and the
# line editor shares nothing with the program either. Then the program, started without a
# display, loads the window module, which binds every call into the core when it is loaded.
#   jedna_kopie.sh PROGRAM MODULE...
set -euo pipefail
program=$1
shift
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
for modul in "$@"; do
  definuje "$modul" >"$tmp/modul"
  if comm -12 "$tmp/program" "$tmp/modul" | grep -q .; then
    echo "FAIL: $modul holds a second copy of these, which $program holds too:" >&2
    comm -12 "$tmp/program" "$tmp/modul" | head -20 >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1

# Whether the window module is there depends on the build; when it is, it loads.
for modul in "$@"; do
  case $(basename "$modul") in
    *okna*)
      rc=0
      env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" </dev/null >"$tmp/out" 2>"$tmp/err" || rc=$?
      if [ "$rc" -ne 1 ] || ! grep -q 'no display' "$tmp/err" || grep -q 'cannot load' "$tmp/err"; then
        echo "FAIL: the program did not load its window module (exit $rc): $(cat "$tmp/err")" >&2
        exit 1
      fi
      ;;
  esac
done
echo "one copy of every definition in $program and its modules"
