#!/usr/bin/env bash
# Every C++ source file of the tree is compiled by this build: the CMakeLists.txt files list
# their files by name, so a file that was added but not listed would otherwise go unbuilt and
# its tests unrun. fuzz/, web/ and the page's tests (tests/web/) are built by configures of
# their own (scripts/fuzz.sh, scripts/web.sh); the folders and files this build leaves out (bench/ without Google
# Benchmark, the window without Qt) are named after the list.
#   zdroje.sh SOURCE_ROOT LIST [FOLDER_OR_FILE...]
set -euo pipefail
root=$1 list=$2
shift 2
prune=(-path ./.git -o -path './build*' -o -path ./fuzz -o -path ./web -o -path ./tests/web)
for f in "$@"; do [ -z "$f" ] || prune+=(-o -path "./$f"); done
missing=$(cd "$root" && find . \( "${prune[@]}" \) -prune -o -name '*.cpp' -print |
            sed "s|^\./|$root/|" | sort | comm -23 - <(sort "$list"))
if [ -n "$missing" ]; then
  echo "FAIL: these files are in no target (list them in their folder's CMakeLists.txt):" >&2
  echo "$missing" >&2
  exit 1
fi
echo "every C++ file of the tree is compiled"
