#!/usr/bin/env bash
# Installs the Debian packages that are missing:
#   bash scripts/setup.sh           what building and playing needs (scripts/play.sh)
#   bash scripts/setup.sh --tests   that and the tools of the test command (scripts/test.sh)
# A package goes into the list of what needs it, one line for each reason.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

# Building and playing.
play=(
  cmake ninja-build g++ pkg-config
  make                          # the generator a hand-made build folder gets by default
  qt6-base-dev                  # the window
  fonts-liberation              # the window's faces
  libedit-dev                   # line editing at a terminal
  libncurses-dev                # the terminal's full screen
)

# The test command, besides.
tests=(
  libgtest-dev libgmock-dev     # the core and terminal tests
  libbenchmark-dev              # the benchmarks, which the test command builds
  qt6-base-private-dev          # the window tests switch accessibility on through Qt's private API
  xvfb xauth                    # a virtual screen
  clang libclang-rt-dev         # the fuzz targets, with libFuzzer
  desktop-file-utils appstream  # the install tests: checking the menu entry and the metainfo
  dpkg-dev file                 # the install tests: making the Debian package
  lintian man-db                # the install tests: checking the package and the manual pages
  tmux                          # the full-screen tests read the screen back from a terminal multiplexer
  ncurses-term                  # the full-screen tests: the terminal descriptions of direct colour
  fonts-urw-base35              # the second choice of faces, for the window test that hides Liberation
  at-spi2-core python3-pyatspi  # listening to the window's screen-reader events (scripts/atspi.sh)
  orca                          # the screen reader whose speech checks the window's spoken answers (scripts/orca.sh)
  xdotool openbox               # typing into the window under the virtual screen, a window manager for its focus
)

packages=("${play[@]}")
case ${1:-} in
  "") ;;
  --tests) packages+=("${tests[@]}") ;;
  *) echo "usage: bash scripts/setup.sh [--tests]" >&2; exit 2 ;;
esac

install_packages "${packages[@]}"
