#!/usr/bin/env bash
# Runs one golden transcript, or with --regenerate rewrites it.
#   run.sh KRAVALON PREPIS SOURCE NAME.in NAME.out [--regenerate]
# NAME.out is the transcript's review form: each input line the game read, marked "» ", then
# what it answered (written by PREPIS). The test checks both sides of it: PREPIS writes it
# exactly, and `kravalon --text` fed NAME.in without its '#' comments prints exactly the review
# form without the marked lines, byte for byte. Each run plays in a working folder of its own
# that links SOURCE's data/ and napoveda.hlp and starts with an empty save/, so a transcript
# that saves never reaches the checkout's slot.
set -euo pipefail
kravalon=$1 prepis=$2 source=$3 in=$4 out=$5 mode=${6:-}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kravalon-e2e-XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# play DIR PROGRAM ARGS...: runs the program in a fresh working folder DIR.
play() {
  local dir=$1; shift
  mkdir -p "$dir/save"
  ln -s "$source/data" "$dir/data"
  ln -s "$source/napoveda.hlp" "$dir/napoveda.hlp"
  (cd "$dir" && "$@")
}

play "$tmp/review" "$prepis" "$in" >"$tmp/review.out" || { echo "prepis exited with $? on $in" >&2; exit 1; }
if [ "$mode" = --regenerate ]; then
  cp "$tmp/review.out" "$out"
  echo "rewrote $out"
  exit 0
fi
{ grep -v '^#' "$in" || true; } >"$tmp/commands.in"
play "$tmp/pipe" "$kravalon" --text <"$tmp/commands.in" >"$tmp/pipe.out" || { echo "kravalon exited with $? on $in" >&2; exit 1; }

status=0
if ! cmp -s "$tmp/review.out" "$out"; then
  cp "$tmp/review.out" "$out.actual"
  diff -u "$out" "$out.actual" | head -n 200 || true
  echo "the review form differs from $out (the new one is in $out.actual)" >&2
  status=1
fi
{ grep -v '^»' "$out" || true; } >"$tmp/expected.out"
if ! cmp -s "$tmp/pipe.out" "$tmp/expected.out"; then
  diff -u "$tmp/expected.out" "$tmp/pipe.out" | head -n 200 || true
  echo "kravalon --text on $in prints other bytes than $out without its input lines" >&2
  status=1
fi
exit $status
