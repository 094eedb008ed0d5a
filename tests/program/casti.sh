#!/usr/bin/env bash
# Each part of the program includes only what the README's layout allows it: the project
# headers of the parts named for it, and Qt only in the window front end.
#   casti.sh SOURCE_ROOT
set -euo pipefail
cd "$1"

# part: the folders whose headers it may include besides its own ("ui" is ui/ itself, not the
# front ends below it)
allowed() {
  case $1 in
    base) echo "" ;;
    saves | help) echo "base" ;;
    game) echo "base saves help" ;;
    ui) echo "base game saves help" ;;
    ui/text | web) echo "base game saves help ui" ;;
    ui/qt) echo "base game saves help ui" ;;
    app) echo "base game saves help ui ui/text ui/qt" ;;
  esac
}
# the parts that may include Qt's headers
qt=" ui/qt app "

failed=0
for part in base saves help game ui ui/text ui/qt web app; do
  [ -d "$part" ] || continue
  ok=" $part $(allowed "$part") "
  while IFS=: read -r file _ line; do
    if [[ $line =~ \#include\ \"([^\"]+)\" ]]; then
      header=${BASH_REMATCH[1]}
      dir=${header%/*}
      [ "$dir" != "$header" ] || continue   # beside the file itself
      case $ok in *" $dir "*) continue ;; esac
      echo "FAIL: $file includes \"$header\", which $part may not" >&2
      failed=1
    elif [[ $line =~ \#include\ \<(Q[A-Za-z]*|qt[a-z]*/)[^\>]*\> ]] && [[ $qt != *" $part "* ]]; then
      echo "FAIL: $file includes a Qt header ($line), which $part may not" >&2
      failed=1
    fi
  done < <(if [ "$part" = ui ]; then  # ui/ itself, without the front ends below it
             grep -Hn '^[[:space:]]*#[[:space:]]*include' ui/*.h ui/*.cpp || true
           else
             grep -rn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$part" || true
           fi)
done
[ "$failed" -eq 0 ] || exit 1
echo "every part includes only what it may"
