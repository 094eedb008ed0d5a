#!/usr/bin/env bash
# Listens to what the main window tells a screen reader: starts Xvfb, openbox, a session bus
# and the AT-SPI bus, runs build/kravalon from the repository root, types a few commands and
# prints the text-changed events each command sent, by the pane they came from.
# Needs at-spi2-core, python3-pyatspi, xvfb, openbox and xdotool (scripts/setup.sh --tests and
# scripts/screenshot.sh install them).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
kravalon=${KRAVALON:-build/kravalon}
[ -x "$kravalon" ] || { echo "build $kravalon first" >&2; exit 1; }
if [ -z "${KRAVALON_ATSPI_BUS:-}" ]; then
  KRAVALON_ATSPI_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
log=$(mktemp)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -f "$log"; }
trap cleanup EXIT
start_xvfb && pids+=("$XVFB_PID")
openbox >/dev/null 2>&1 & pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & pids+=($!)
sleep 1
/usr/bin/python3 -u - >"$log" 2>/dev/null <<'PY' & pids+=($!)
import pyatspi
def udalost(e):
    try:
        jmeno = e.source.name
    except Exception:
        jmeno = "?"
    print(f"{e.type}\t{jmeno}\t{e.any_data!r}", flush=True)
pyatspi.Registry.registerEventListener(udalost, "object:text-changed", "focus:")
pyatspi.Registry.start()
PY
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$kravalon" >/dev/null 2>&1 & pids+=($!)
win=""
for _ in $(seq 50); do
  win=$(xdotool search --name '^Kravalon 3$' 2>/dev/null | head -n1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the window did not open" >&2; exit 1; }
sleep 1
xdotool windowactivate --sync "$win"
sleep 0.5
xdotool key --window "$win" F5
sleep 1
for prikaz in xyz xyz s j; do
  pred=$(wc -l <"$log")
  xdotool type --window "$win" "$prikaz"
  xdotool key --window "$win" Return
  sleep 1
  echo "== $prikaz"
  # The typing itself is told of the command line; the panes are what matters here.
  tail -n +"$((pred + 1))" "$log" | grep -av $'\tPříkazový řádek\t' | sed 's/^/   /' || true
done
