#!/usr/bin/env bash
# What a blind player hears: runs the Orca screen reader and the main window on a virtual
# screen with a session bus and the AT-SPI bus, plays a few commands with xdotool and checks
# what Orca spoke, read from its debug log (every utterance is logged there as SPEECH OUTPUT,
# whether a speech synthesiser is there or not).
#   bash scripts/orca.sh [RUNS]    RUNS times over (1 by default); exit status 0 when all passed
# KRAVALON_ORCA_LOG=FILE keeps the last run's log there.
# Each wait is for a line in Orca's log, bounded only so that a fault fails instead of hanging.
# Needs orca, at-spi2-core, xvfb, openbox and xdotool (scripts/setup.sh --tests).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
kravalon=${KRAVALON:-$root/build/kravalon}
[ -x "$kravalon" ] || { echo "build $kravalon first" >&2; exit 1; }
for p in orca xdotool openbox Xvfb; do
  command -v "$p" >/dev/null || { echo "$p is missing: bash scripts/setup.sh --tests" >&2; exit 1; }
done
if [ -z "${KRAVALON_ORCA_BUS:-}" ]; then
  KRAVALON_ORCA_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
. scripts/lib.sh
# Orca allows one instance for each user on the whole machine (a new one with --replace kills
# the others), so two of these runs at once, from two checkouts, take turns.
exec 9>"${TMPDIR:-/tmp}/kravalon-orca-$(id -u).lock"
flock 9

runs=${1:-1}
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
openbox >/dev/null 2>&1 & pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & pids+=($!)

# A game folder of its own: the description files and the help of this tree, an empty save slot.
mkdir -p "$work/hra/save" "$work/orca"
# Orca writes its debug log through a block buffer, so that its last lines may wait there for
# more; its settings folder's own customizations open the log again line by line.
cat >"$work/orca/orca-customizations.py" <<'PY'
import orca.debug as debug
if debug.debugFile:
    debug.debugFile = open(debug.debugFile.name, "a", buffering=1, encoding="utf-8")
PY
ln -s "$root/data" "$work/hra/data"
ln -s "$root/napoveda.hlp" "$work/hra/napoveda.hlp"

failed=0
for run in $(seq "$runs"); do
  log="$work/orca-$run.log"
  # No speech synthesiser is started (SPEECHD_CMD): what Orca speaks is logged all the same.
  SPEECHD_CMD=/bin/false orca --replace -u "$work/orca" --debug-file="$log" >/dev/null 2>&1 & orca_pid=$!
  if ! KRAVALON="$kravalon" HRA="$work/hra" /usr/bin/python3 -u - "$log" <<'PY'
import os, re, subprocess, sys, time

log = sys.argv[1]
LIMIT = 60  # seconds: only so that a fault fails instead of hanging

def spoken(echoes=True):
    """Every utterance in Orca's log so far, in order. A key or a character echoed is logged
    with a blank before its voice, a message without."""
    try:
        text = open(log, encoding="utf-8", errors="replace").read()
    except FileNotFoundError:
        return []
    return [m.group(1) if echoes or not m.group(2) else None
            for m in re.finditer(r"SPEECH OUTPUT: '(.*?)'( ?)\{", text, re.S)]

def wait_for(what, test, since):
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        said = spoken()
        for i in range(since, len(said)):
            if said[i] is not None and test(said[i]):
                return i + 1
        time.sleep(0.05)
    print(f"FAIL: {what}; spoken since:")
    for s in spoken()[since:]:
        print("   ", repr(s))
    sys.exit(1)

def wait_for_all(what, parts, since):
    """Waits until the utterances since `since` hold every part, in whichever of them."""
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        said = spoken()
        if all(any(p in s for s in said[since:] if s is not None) for p in parts):
            return len(said)
        time.sleep(0.05)
    print(f"FAIL: {what}; spoken since:")
    for s in spoken()[since:]:
        print("   ", repr(s))
    sys.exit(1)

def heard(*parts):
    return lambda s: all(p in s for p in parts)

def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)

def command(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)
    key("Return")

wait_for("Orca starts", heard("Screen reader on"), 0)
os.chdir(os.environ["HRA"])
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
game = subprocess.Popen([os.environ["KRAVALON"]], env=env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    n = wait_for("the command line takes the focus", heard("Příkazový řádek"), 0)
    key("F5")
    n = wait_for("a new game: its first line and the room", heard("Spuštění hry", "Stojíš před budovou"), n)
    # Tab: the visible items, the inventory, the log, the exits.
    for _ in range(4):
        key("Tab")
    n = wait_for("the exits pane takes the focus", heard("Kam můžeš jít"), n)
    n = wait_for_all("the exits pane read whole", ["Sever", "Západ"], n - 1)
    key("Escape")
    n = wait_for("Escape back in the command line", heard("Příkazový řádek"), n)
    command("z")
    n = wait_for("a walk: the answer, then the new room", heard("Jdeš na západ", "Stánek s rychlým"), n)
    command("zkoumej kresbu")
    n = wait_for("an examined thing", heard("usměvavý bramborák"), n)
    command("seber bramborak")
    n = wait_for("a taken thing", heard("Vzal jsi bramborák"), n)
    unknown = len(spoken())
    command("xyz")
    # The save's answer comes after whatever the unknown command made Orca say.
    key("F2")
    n = wait_for("the saved game's line", heard("Hra uložena"), n)
    extra = [s for s in spoken(echoes=False)[unknown:n - 1] if s is not None]
    if extra:
        print("FAIL: an unknown command made Orca speak:", extra)
        sys.exit(1)
    print("ok: answers, the room, the exits pane, the saved game spoken; an unknown command silent")
finally:
    game.terminate()
    game.wait()
PY
  then
    failed=$((failed + 1))
    echo "run $run failed (Orca's log kept at /tmp/kravalon-orca-$run.log)"
    cp "$log" "/tmp/kravalon-orca-$run.log"
  fi
  # Orca may take its time over a polite end.
  [ -n "${KRAVALON_ORCA_LOG:-}" ] && cp "$log" "$KRAVALON_ORCA_LOG"
  kill "$orca_pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$orca_pid" 2>/dev/null || true
  wait "$orca_pid" 2>/dev/null || true
done
echo "$((runs - failed)) of $runs runs passed"
[ "$failed" -eq 0 ]
