#!/usr/bin/env bash
# Sets up, builds and starts the game from the repository root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A build folder made by hand keeps the generator it was made with; a new one gets Ninja.
generator=(-G Ninja)
[ ! -f build/CMakeCache.txt ] || generator=()
cmake -S . -B build "${generator[@]}" >/dev/null
cmake --build build --target kravalon -j "$(nproc)"
exec ./build/kravalon "$@"
