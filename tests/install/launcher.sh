#!/usr/bin/env bash
# The installed launcher kravalon-start: the player's game folder, the links to the shared
# files, the working folder of the game, and the installed program finding its window module.
source "$(dirname "$0")/common.sh"
P="$tmp/pre fix"
install_into "$P"
start="$P/bin/kravalon-start"
shared=$(cd -P "$P/share/kravalon" && pwd -P)
mkdir "$tmp/elsewhere"

# Runs the launcher from $tmp/elsewhere with the input $1, then the arguments; out, err and rc.
play() {
  local input=$1
  shift
  rc=0
  (cd "$tmp/elsewhere" && printf "$input" | "$@" >"$tmp/out" 2>"$tmp/err") || rc=$?
}

# The lines of pane [$1] in the last output, after the log line $2.
pane() {
  awk -v mark="$2" -v head="[$1]" '
    $0 == mark { after = 1; next }
    after && $0 == head { inside = 1; next }
    inside && /^[^ ]/ { exit }
    inside { print }' "$tmp/out"
}

links_point_home() {
  local g=$1
  [ -d "$g/save" ] || fail "no $g/save"
  [ -L "$g/data" ] && [ "$(cd -P "$g/data" && pwd -P)" = "$shared/data" ] || fail "$g/data does not link to the shared data"
  [ -L "$g/napoveda.hlp" ] && [ "$(readlink -f "$g/napoveda.hlp")" = "$shared/napoveda.hlp" ] ||
    fail "$g/napoveda.hlp does not link to the shared help"
}

# A fresh XDG_DATA_HOME with a blank in it: new game, a move west, save.
export XDG_DATA_HOME="$tmp/data home"
G="$XDG_DATA_HOME/kravalon"
play ':nova\nz\n:ulozit\n:napoveda\n' "$start" --text
[ "$rc" -eq 0 ] || fail "first start ended with $rc: $(cat "$tmp/err")"
[ ! -s "$tmp/err" ] || fail "first start: $(cat "$tmp/err")"
grep -qx '>> Hra uložena.' "$tmp/out" || fail "no '>> Hra uložena.' in the first start"
grep -qx '\[Kravalon - Nápověda\]' "$tmp/out" && grep -q 'Kravalon 3 – Nápověda' "$tmp/out" || fail "no help shown"
links_point_home "$G"
[ "$(stat -c %s "$G/save/save_o.sav")" -eq 72 ] || fail "save_o.sav is not 72 bytes"
[ -s "$G/save/save_m.sav" ] || fail "no save_m.sav"
[ ! -e "$tmp/elsewhere/save" ] || fail "the game saved into the folder it was started from"

# A transcript named relative to where the launcher was started is written there.
play ':nova\n' "$start" --text --zaznam "zá znam.txt"
[ "$rc" -eq 0 ] || fail "a start with --zaznam ended with $rc: $(cat "$tmp/err")"
grep -qx '» :nova' "$tmp/elsewhere/zá znam.txt" || fail "no transcript in the folder the launcher was started in"
[ ! -e "$G/zá znam.txt" ] || fail "the transcript went into the game folder"
rm "$tmp/elsewhere/zá znam.txt"

# A second start loads it: the snack bar west of the school, east its only exit.
play ':nacist\n' "$start" --text
[ "$rc" -eq 0 ] || fail "second start ended with $rc: $(cat "$tmp/err")"
grep -qx '>> Hra nahrána.' "$tmp/out" || fail "no '>> Hra nahrána.' in the second start"
pane Popis '>> Hra nahrána.' | grep -q 'Salmonela' || fail "the loaded room is not the snack bar"
[ "$(pane Východy '>> Hra nahrána.')" = "  Východ" ] || fail "exits after loading: $(pane Východy '>> Hra nahrána.')"

# Links from an older installation are pointed here again; the player's own files stay.
mkdir "$tmp/old data"
rm "$G/data" "$G/napoveda.hlp"
ln -s "$tmp/old data" "$G/data"
ln -s "$tmp/gone" "$G/napoveda.hlp"
play ':nova\n' "$start" --text
links_point_home "$G"
grep -q 'Stojíš před budovou školy' "$tmp/out" || fail "no room description after the links were refreshed"
rm "$G/data" "$G/napoveda.hlp"
mkdir "$G/data"
printf 'Vlastni popis predsine\r\n' >"$G/data/predsk.dat"
printf 'moje poznamky\n' >"$G/napoveda.hlp"
play ':nova\n' "$start" --text
[ ! -L "$G/data" ] && [ ! -L "$G/napoveda.hlp" ] || fail "the player's own data/ or napoveda.hlp was replaced by a link"
[ "$(cat "$G/napoveda.hlp")" = "moje poznamky" ] || fail "the player's napoveda.hlp changed"
[ "$(pane Popis '>> Spuštění hry')" = "  Vlastni popis predsine" ] || fail "the game did not read the player's own data/"

# Without an absolute XDG_DATA_HOME the folder is in HOME.
for xdg in unset "" "relative dir"; do
  home="$tmp/home ${xdg:-empty}"
  if [ "$xdg" = unset ]; then
    play ':nova\n' env -u XDG_DATA_HOME HOME="$home" "$start" --text
  else
    play ':nova\n' env XDG_DATA_HOME="$xdg" HOME="$home" "$start" --text
  fi
  [ "$rc" -eq 0 ] || fail "XDG_DATA_HOME=$xdg: ended with $rc: $(cat "$tmp/err")"
  links_point_home "$home/.local/share/kravalon"
  grep -q 'Stojíš před budovou školy' "$tmp/out" || fail "XDG_DATA_HOME=$xdg: no room description"
  [ ! -e "$tmp/elsewhere/relative dir" ] || fail "a relative XDG_DATA_HOME was used"
done

# Through a link to the launcher, the shared files are still found from where it really is.
mkdir "$tmp/links"
ln -s "$start" "$tmp/links/kravalon-start"
play ':nova\n' env XDG_DATA_HOME="$tmp/via link" "$tmp/links/kravalon-start" --text
[ "$rc" -eq 0 ] || fail "through a link: ended with $rc: $(cat "$tmp/err")"
links_point_home "$tmp/via link/kravalon"

# The arguments reach the game as they were given.
play '' "$start" --version
[ "$rc" -eq 0 ] && grep -qx 'Kravalon 3 ver. 3.1.3' "$tmp/out" || fail "--version through the launcher: $(cat "$tmp/out" "$tmp/err")"
play '' "$start" "two words"
[ "$rc" -eq 2 ] && grep -qx "kravalon: unexpected argument 'two words'" "$tmp/err" || fail "an argument with a blank was split: $(cat "$tmp/err")"

# A game folder that cannot be made: one line on standard error, and the game does not start.
: >"$tmp/a file"
play ':nova\n' env XDG_DATA_HOME="$tmp/a file/below" "$start" --text
[ "$rc" -ne 0 ] || fail "no error when the game folder cannot be made"
[ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q '^kravalon-start: ' "$tmp/err" || fail "error output: $(cat "$tmp/err")"
[ ! -s "$tmp/out" ] || fail "the game started without its folder"

# The installed program finds the window module: without a display it says so.
play '' "$P/bin/kravalon" --help
[ "$rc" -eq 0 ] && grep -q '^Použití: kravalon' "$tmp/out" || fail "installed kravalon --help"
if [ -n "$MODULE" ]; then
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$P/bin/kravalon" </dev/null >"$tmp/out" 2>"$tmp/err" || rc=$?
  [ "$rc" -ne 0 ] && grep -q 'no display' "$tmp/err" && ! grep -q 'cannot load the window front end' "$tmp/err" ||
    fail "the installed window front end: $(cat "$tmp/err")"
fi
# At a terminal the installed program loads the full screen's module from the library folder,
# with --plain the line editor's; from a pipe it loads neither module, libedit nor ncurses.
# F10 (xterm's keys) and Yes end the full screen, :konec and Yes the line mode. The keys are
# written before the program has started: an end of input that script(1) sends then would reach a
# terminal still in its cooked mode, which takes it for a read of nothing and keeps no trace of it.
# Both in the game folder: elsewhere the program says so and ends before it draws anything.
for m in "--text:$SCREEN:\033[21~a" "--text --plain:$EDITOR::konec\na\n"; do
  volby=${m%%:*} zbytek=${m#*:}
  modul=${zbytek%%:*} klavesy=${zbytek#*:}
  (cd "$G" && printf "$klavesy" | TERM=xterm LD_DEBUG=files timeout 60 script -qefc "$(printf '%q' "$P/bin/kravalon") $volby" /dev/null) >"$tmp/out" 2>&1 ||
    fail "the installed program at a terminal ($volby): $(cat "$tmp/out")"
  grep -a 'dynamically loaded' "$tmp/out" | grep -F "file=$P/" | grep -Fq "/$LIBDIR/kravalon/$modul " ||
    fail "the installed program did not load $modul ($volby): $(grep -a 'file=' "$tmp/out" | head)"
done
# Outside the game folder the installed program at a terminal names the launcher, and ends.
rc=0
(cd "$tmp/elsewhere" && TERM=xterm timeout 60 script -qefc "$(printf '%q' "$P/bin/kravalon") --text" /dev/null </dev/null) >"$tmp/out" 2>&1 || rc=$?
[ "$rc" -eq 1 ] && grep -q 'tady hra neběží' "$tmp/out" && grep -q 'kravalon-start --text' "$tmp/out" ||
  fail "the installed program at a terminal outside the game folder ($rc): $(cat "$tmp/out")"
printf 'konec\n' | LD_DEBUG=files "$P/bin/kravalon" --text >"$tmp/out" 2>&1 || fail "the installed program from a pipe"
! grep -aq "file=.*\(libedit\|libncurses\|$EDITOR\|$SCREEN\)" "$tmp/out" || fail "libedit or ncurses loaded for a pipe"
echo "launcher: game folder, links, saving and loading, errors all as expected"
