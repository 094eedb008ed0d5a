#!/usr/bin/env bash
# Runs a command with every core of the machine busy: one busy loop per core (nproc) beside it,
# ended when the command ends. The exit status is the command's.
#   bash scripts/under_load.sh COMMAND [ARGUMENTS...]
# For example the terminal tests twenty times in a row (docs/quality.md, "Tests under load"):
#   bash scripts/under_load.sh ctest --test-dir build --repeat until-fail:20 -j 4 \
#     -R 'NaTerminalu|CeskaPismena|^Signal[.]|text[.]obrazovka|install[.]launcher'
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENTS...]" >&2; exit 2; }
loops=()
stop() {
  [ ${#loops[@]} -eq 0 ] || kill "${loops[@]}" 2>/dev/null
  wait "${loops[@]}" 2>/dev/null
  loops=()
}
trap stop EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$(nproc)"); do
  bash -c 'while :; do :; done' &
  loops+=($!)
done
echo "under_load: ${#loops[@]} busy loops beside: $*" >&2
"$@"
status=$?
stop
exit "$status"
