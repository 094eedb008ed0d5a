# Sourced by the install tests: their arguments, a temporary folder, and the list of files that an
# installation must hold.
set -euo pipefail
# EDITOR is the line editor's module, SCREEN the full screen's; MODULE, the window module, comes
# last and is missing in a build without the window front end.
CMAKE=$1 CPACK=$2 BUILD=$3 SOURCE=$4 LIBDIR=$5 PROGRAM=$6 EDITOR=$7 SCREEN=$8 MODULE=${9:-}
ID=cz.kvelt_software.Kravalon
SIZES="16 24 32 48 64 128 256"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Installs the build into the prefix $1.
install_into() {
  "$CMAKE" --install "$BUILD" --prefix "$1" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install"; }
}

# Every file an installation holds, relative to its prefix, sorted; the programs are in the
# folder $1 (bin, or games under /usr).
expected_files() {
  local bin=${1:-bin}
  {
    echo "$bin/kravalon"
    echo "$bin/kravalon-start"
    [ -z "$MODULE" ] || echo "$LIBDIR/kravalon/$MODULE"
    echo "$LIBDIR/kravalon/kravalon-moduly"
    echo "$LIBDIR/kravalon/$EDITOR"
    echo "$LIBDIR/kravalon/$SCREEN"
    echo "share/applications/$ID.desktop"
    echo "share/metainfo/$ID.metainfo.xml"
    for n in $SIZES; do echo "share/icons/hicolor/${n}x$n/apps/$ID.png"; done
    echo "share/icons/hicolor/scalable/apps/$ID.svg"
    echo share/kravalon/napoveda.hlp
    echo share/man/man6/kravalon.6.gz
    echo share/man/man6/kravalon-start.6.gz
    echo share/doc/kravalon/changelog.gz
    echo share/doc/kravalon/copyright
    echo share/lintian/overrides/kravalon
    (cd "$SOURCE/data" && for f in *.dat *.png; do echo "share/kravalon/data/$f"; done)
  } | LC_ALL=C sort
}

# The files and links under $1, relative to it, sorted.
files_under() {
  (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
}
