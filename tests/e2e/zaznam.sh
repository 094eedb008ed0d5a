#!/usr/bin/env bash
# --zaznam FILE from a pipe: the file holds the transcript of the game, and the pipe's output
# and the folder are as without it (a pipe keeps no journal of its own). Run as:
# zaznam.sh PROGRAM SOURCE_DIR.
set -euo pipefail
kravalon=$1 source=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kravalon-zaznam-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
for d in s z; do
  mkdir -p "$tmp/$d/save"
  ln -s "$source/data" "$tmp/$d/data"
  ln -s "$source/napoveda.hlp" "$tmp/$d/napoveda.hlp"
done
grep -v '^#' "$source/tests/e2e/walkthrough.in" >"$tmp/prikazy"
(cd "$tmp/s" && "$kravalon" --text <"$tmp/prikazy" >"$tmp/bez.out")
(cd "$tmp/z" && "$kravalon" --text --zaznam zaznam.txt <"$tmp/prikazy" >"$tmp/se.out")
cmp "$tmp/bez.out" "$tmp/se.out" || { echo "--zaznam changed what the pipe prints"; exit 1; }
ls -A "$tmp/z" | sort | tr '\n' ' ' | grep -qx 'data napoveda.hlp save zaznam.txt ' \
  || { echo "unexpected files: $(ls -A "$tmp/z")"; exit 1; }
grep -qx '» nainstaluj bombu' "$tmp/z/zaznam.txt" || { echo "no bomb in the transcript"; exit 1; }
grep -qx '\[A jak to skončí ....\]' "$tmp/z/zaznam.txt" || { echo "no final window in the transcript"; exit 1; }
# Every line of the transcript is a line of the review form, in its order.
python3 - "$tmp/z/zaznam.txt" "$source/tests/e2e/walkthrough.out" <<'PY'
import sys
zaznam = open(sys.argv[1], encoding="utf-8").read().split("\n")
zlaty = iter(open(sys.argv[2], encoding="utf-8").read().split("\n"))
for r in zaznam:
    if r == "»":
        continue  # a line refused by the read-only command line
    if not any(r == z for z in zlaty):
        sys.exit("not in the golden transcript, or out of its order: %r" % r)
PY
echo ok
