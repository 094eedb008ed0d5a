#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, where they are missing.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation xvfb xauth clang-14 libclang-rt-14-dev libedit-dev pkg-config)
# for the install tests: checking the menu entry and metainfo, making the Debian package
packages+=(desktop-file-utils appstream dpkg-dev file)
# the second choice of faces, for the window test that hides Liberation from the font configuration
packages+=(fonts-urw-base35)
# for listening to the window's screen-reader events on the AT-SPI bus (scripts/atspi.sh)
packages+=(at-spi2-core python3-pyatspi)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
