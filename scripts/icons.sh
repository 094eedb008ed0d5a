#!/usr/bin/env bash
# Renders the PNG icons from the vector icon. The PNGs are committed, so neither the build nor
# the tests need this: run it after changing desktop/icons/cz.kvelt_software.Kravalon.svg.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null; then
  echo "icons.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
  exit 1
fi
svg=desktop/icons/cz.kvelt_software.Kravalon.svg
for n in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$n" --height "$n" --format png --output "desktop/icons/${n}x${n}.png" "$svg"
done
