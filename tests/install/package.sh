#!/usr/bin/env bash
# The Debian package: its control fields and files, then installing and removing it in a dpkg
# database of its own under a temporary root, so the machine's own packages are not touched.
source "$(dirname "$0")/common.sh"
"$CPACK" --config "$BUILD/CPackConfig.cmake" -G DEB -B "$tmp/deb" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack"; }
deb="$tmp/deb/kravalon_3.1.3_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb: $(ls "$tmp/deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kravalon ] || fail "Package: $(field Package)"
[ "$(field Version)" = 3.1.3 ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no Maintainer or Description"
depends=$(field Depends)
[[ $depends == *libc6* && $depends == *libedit2* && $depends == *libncursesw6* ]] || fail "Depends: $depends"
[ -z "$MODULE" ] || [[ $depends == *libqt6widgets6* ]] || fail "Depends without Qt: $depends"
# The window's faces: fonts-liberation as a package of its own in the list, not a prefix of another.
[ -z "$MODULE" ] || grep -Eq '(^|, )fonts-liberation( |,|$)' <<<"$depends" || fail "Depends without fonts-liberation: $depends"
# Under Wayland the window needs Qt's plugin for it, which the package names.
[ -z "$MODULE" ] || [ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
if dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Eq '(pre|post)(inst|rm)$'; then
  fail "the package has maintainer scripts"
fi

diff -u <(expected_files games) <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort) ||
  fail "the package's files differ from the list above"

# What a distribution asks of a package: nothing but what the package's own overrides explain.
lintian -I --pedantic "$deb" >"$tmp/lintian.out" 2>"$tmp/lintian.err" || { cat "$tmp/lintian.out" "$tmp/lintian.err"; fail "lintian"; }
[ ! -s "$tmp/lintian.out" ] || { cat "$tmp/lintian.out"; fail "lintian reports the package"; }
# The menu entry starts the launcher where the package puts it.
dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$ID.desktop" >"$tmp/entry"
grep -qx 'Exec="/usr/games/kravalon-start"' "$tmp/entry" && grep -qx 'TryExec=/usr/games/kravalon-start' "$tmp/entry" ||
  fail "the packaged menu entry: $(grep Exec "$tmp/entry")"

root="$tmp/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
: >"$root/var/lib/dpkg/status"
: >"$root/var/lib/dpkg/available"
dpkg=(dpkg --root="$root" --log="$tmp/dpkg.log" --force-depends)
[ "$(id -u)" -eq 0 ] || dpkg+=(--force-not-root)
status() { dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' kravalon 2>/dev/null || true; }

"${dpkg[@]}" -i "$deb" >"$tmp/dpkg.out" 2>&1 || { cat "$tmp/dpkg.out"; fail "dpkg -i"; }
[ "$(status)" = "install ok installed" ] || fail "after dpkg -i: $(status)"
diff -u <(expected_files games) <(files_under "$root/usr") || fail "the installed package's files differ from the list above"
"$root/usr/games/kravalon" --version | grep -qx 'Kravalon 3 ver. 3.1.3' || fail "the packaged program does not run"
if [ -n "$MODULE" ]; then
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/kravalon" </dev/null 2>"$tmp/err" || rc=$?
  [ "$rc" -ne 0 ] && grep -q 'no display' "$tmp/err" || fail "the packaged window front end: $(cat "$tmp/err")"
fi

"${dpkg[@]}" -P kravalon >"$tmp/dpkg.out" 2>&1 || { cat "$tmp/dpkg.out"; fail "dpkg -P"; }
[ -z "$(status)" ] || [ "$(status)" = "unknown ok not-installed" ] || fail "after dpkg -P: $(status)"
left=$(find "$root" -path "$root/var" -prune -o \( -type f -o -type l \) -print)
[ -z "$left" ] || fail "left after dpkg -P: $left"
echo "package: $(basename "$deb") installs and purges in a root of its own"
