#!/usr/bin/env bash
# Takes a picture of the main window on a virtual screen and writes docs/screenshot.png.
# Starts Xvfb and openbox, runs build/kravalon from the repository root, starts a new game
# with F5 (when xdotool can be had) and crops the screen to the window.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
kravalon=${KRAVALON:-build/kravalon}
out=${1:-docs/screenshot.png}
[ -x "$kravalon" ] || { echo "build $kravalon first" >&2; exit 1; }

install_packages xvfb openbox imagemagick xdotool

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
start_xvfb && pids+=("$XVFB_PID")
openbox >/dev/null 2>&1 & pids+=($!)
sleep 1
"$kravalon" >/dev/null 2>&1 & pids+=($!)

win=""
if command -v xdotool >/dev/null; then
  for _ in $(seq 50); do
    win=$(xdotool search --name '^Kravalon 3$' 2>/dev/null | head -n1) && [ -n "$win" ] && break
    sleep 0.1
  done
  sleep 1
  if [ -n "$win" ]; then
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    xdotool key --window "$win" F5
    sleep 1
  fi
else
  sleep 3
fi

shot=$(mktemp --suffix=.png)
import -window root "$shot"
if [ -n "$win" ]; then
  # The window's rectangle on the screen, grown by the frame openbox draws around it.
  info=$(xwininfo -id "$win")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null |
                      sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p') || true
  l=${l:-0} r=${r:-0} t=${t:-0} b=${b:-0}
  convert "$shot" -crop "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))" +repage "$out"
else
  cp "$shot" "$out"
fi
rm -f "$shot"
echo "wrote $out"
