#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: every file in its place and nothing else, the shared
# data unchanged, the desktop entry and the metainfo valid, the icons of the sizes they claim.
source "$(dirname "$0")/common.sh"
P="$tmp/pre fix"
install_into "$P"

diff -u <(expected_files) <(files_under "$P") || fail "installed files differ from the list above"

dat=$(cd "$P/share/kravalon/data" && ls -- *.dat | wc -l)
[ "$dat" -eq 49 ] || fail "$dat room description files installed, not 49"
for f in predsk.dat k2.dat vrat1.dat sat21.dat titul.png; do
  cmp -s "$SOURCE/data/$f" "$P/share/kravalon/data/$f" || fail "share/kravalon/data/$f differs from data/$f"
done
[ ! -L "$P/share/kravalon/napoveda.hlp" ] || fail "napoveda.hlp is installed as a link"
cmp -s "$SOURCE/data/napoveda.hlp" "$P/share/kravalon/napoveda.hlp" || fail "napoveda.hlp differs from data/napoveda.hlp"

[ -x "$P/bin/kravalon" ] && [ -x "$P/bin/kravalon-start" ] || fail "bin/kravalon or bin/kravalon-start is not executable"
cmp -s "$PROGRAM" "$P/bin/kravalon" || fail "bin/kravalon is not the program built"
[ "$(head -n 1 "$P/bin/kravalon-start")" = "#!/bin/sh" ] || fail "kravalon-start is not a sh script"
sh -n "$P/bin/kravalon-start" || fail "kravalon-start does not parse"

desktop="$P/share/applications/$ID.desktop"
metainfo="$P/share/metainfo/$ID.metainfo.xml"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net --strict "$metainfo" >"$tmp/as.log" 2>&1 || { cat "$tmp/as.log"; fail "appstreamcli validate"; }
appstreamcli validate-tree --no-net --strict "$P" >"$tmp/as.log" 2>&1 || { cat "$tmp/as.log"; fail "appstreamcli validate-tree"; }

# The names that tie the entry, the icon, the metainfo and the launcher together.
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Name)" = "Kravalon 3" ] || fail "Name=$(key Name)"
[ "$(key Icon)" = "$ID" ] || fail "Icon=$(key Icon)"
# The entry names the launcher by its full path (quoted for the blank in it), so that it is
# shown and starts also where the programs' folder is not on the PATH.
[ "$(key TryExec)" = "$P/bin/kravalon-start" ] || fail "TryExec=$(key TryExec)"
[ "$(key Exec)" = "\"$P/bin/kravalon-start\"" ] || fail "Exec=$(key Exec)"
[ "$(key StartupWMClass)" = Kravalon ] || fail "StartupWMClass=$(key StartupWMClass)"
[ "$(key Categories)" = "Game;AdventureGame;" ] || fail "Categories=$(key Categories)"
[ -n "$(key 'Comment\[cs\]')" ] && [ -n "$(key Comment)" ] || fail "no Czech and English Comment"
grep -q "<id>$ID</id>" "$metainfo" || fail "metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$metainfo" || fail "metainfo launches no $ID.desktop"
grep -q '<release version="3.1.3"' "$metainfo" || fail "metainfo has no release 3.1.3"
grep -q '<url type="homepage">https://' "$metainfo" || fail "metainfo has no homepage"
grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no screenshot"
# The manual pages read without a warning from man.
for page in kravalon kravalon-start; do
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$P/share/man/man6/$page.6.gz" 2>&1 >/dev/null) || fail "man $page: $out"
  [ -z "$out" ] || fail "man $page: $out"
done

# A PNG begins with its signature and the IHDR chunk, which holds width and height.
for n in $SIZES; do
  png="$P/share/icons/hicolor/${n}x$n/apps/$ID.png"
  read -r -a b <<<"$(od -An -v -tu1 -N24 "$png" | tr '\n' ' ')"
  [ "${b[*]:0:8}" = "137 80 78 71 13 10 26 10" ] && [ "${b[*]:12:4}" = "73 72 68 82" ] || fail "${n}x$n icon is no PNG"
  w=$(( (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19] ))
  h=$(( (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23] ))
  [ "$w" -eq "$n" ] && [ "$h" -eq "$n" ] || fail "${n}x$n icon is ${w}x$h"
done
svg="$P/share/icons/hicolor/scalable/apps/$ID.svg"
grep -q '<svg ' "$svg" && grep -q 'viewBox="0 0 256 256"' "$svg" || fail "the scalable icon is no square SVG"
! grep -qi '<image' "$svg" || fail "the scalable icon embeds a picture"
echo "installed layout: $(expected_files | wc -l) files in place"
