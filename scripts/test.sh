#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
jobs=$(nproc)

# A build folder made by hand keeps the generator it was made with; a new one gets Ninja.
generator=(-G Ninja)
[ ! -f build/CMakeCache.txt ] || generator=()
cmake -S . -B build "${generator[@]}" -DKRAVALON_TESTS=ON
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

# What a screen reader speaks in the window: Orca on a virtual screen (scripts/orca.sh).
bash scripts/orca.sh

# Each fuzz target for a short bounded time from a copy of its seed corpus (docs/quality.md).
bash scripts/fuzz.sh 30

# The game in a browser: the core's tests built with emscripten under node, and the page in
# headless Chromium (scripts/web.sh installs what it needs).
bash scripts/web.sh test

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer; any report
# fails the test. Leak reports from inside Qt and the libraries it loads are suppressed
# (tests/lsan.supp); the fortified functions of the hardening flags would bypass the checks, and
# a program with its own copy of the C++ runtime would keep its new and delete from them, so
# both are left out. Left out: one test, because with every file descriptor in use the vptr
# check cannot probe memory (it needs a pipe) and reports each virtual call (docs/quality.md);
# and the Debian package, which is the same files made into a package again.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
linkers="-fsanitize=address,undefined"
cmake -S . -B build-asan -G Ninja -DKRAVALON_BENCH=OFF -DKRAVALON_HARDENING=OFF -DKRAVALON_VLASTNI_RUNTIME=OFF -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$linkers" -DCMAKE_SHARED_LINKER_FLAGS="$linkers" -DCMAKE_MODULE_LINKER_FLAGS="$linkers"
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$jobs" \
  -E '^UlozenaHra[.]WithNoFileDescriptorLeft' -LE package
