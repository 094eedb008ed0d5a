#!/usr/bin/env bash
# The game in a browser.
#   bash scripts/web.sh build   writes the whole site to build-web/site/
#   bash scripts/web.sh         builds it and serves it at http://127.0.0.1:8000/
#   bash scripts/web.sh test    the core's tests under node, then the page in headless Chromium
#   bash scripts/web.sh measure the figures of docs/quality.md (load against an empty program's page,
#                               also on two cores; command; size)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
jobs=4

. "$root/scripts/lib.sh"

# Debian's emscripten needs its optimiser's modules from Debian's node folder, and node must
# load a .wasm from a file path, not through fetch.
export NODE_PATH=/usr/share/nodejs
node_run=(node --no-experimental-fetch)

# The site: the page, the game as WebAssembly, the description files and the help packed for
# its file system, the pictures, and the two Liberation faces cut down to the game's letters.
# KRAVALON_WEB_DATA names another data folder (the tests' site with files missing).
build_site() {
  local site=${1:-$out/site} data=${KRAVALON_WEB_DATA:-$root/data}
  install_packages emscripten cmake ninja-build libgtest-dev fonts-liberation python3-fonttools python3-brotli
  emcmake cmake -S . -B "$out/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="-fexceptions" -DCMAKE_EXE_LINKER_FLAGS="-fexceptions -Os" \
    -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" \
    -DKRAVALON_QT=OFF -DKRAVALON_BENCH=OFF -DKRAVALON_TESTS=ON >/dev/null
  cmake --build "$out/wasm" -j "$jobs" --target kravalon_web popis_okna prvni_pane
  # The chrome table, for the page (popis_okna.js), its fonts and its tests.
  "${node_run[@]}" "$out/wasm/web/popis_okna.js" >"$out/popis_okna.json"

  rm -rf "$site"
  mkdir -p "$site/data" "$site/pisma"
  cp web/stranka/index.html web/stranka/okno.css web/stranka/okno.js web/stranka/manifest.webmanifest "$site/"
  { printf 'window.kravalonChrome = '; cat "$out/popis_okna.json"; printf ';\n'; } >"$site/popis_okna.js"
  # The installed web app's icons: the menu entry's.
  mkdir -p "$site/ikony"
  cp desktop/icons/cz.kvelt_software.Kravalon.svg desktop/icons/256x256.png desktop/icons/128x128.png "$site/ikony/"
  cp "$out/wasm/web/kravalon.js" "$out/wasm/web/kravalon.wasm" "$site/"
  cp "$data"/*.png "$site/data/" 2>/dev/null || true
  # The description files and the help, as the game's file system sees them beside it.
  local pack=$out/pack
  rm -rf "$pack"
  mkdir -p "$pack/data"
  cp "$data"/*.dat "$pack/data/"
  # KRAVALON_WEB_NAPOVEDA names another help file; set but empty, the site has none.
  local napoveda=${KRAVALON_WEB_NAPOVEDA-napoveda.hlp}
  [ -z "$napoveda" ] || cp "$napoveda" "$pack/"
  /usr/bin/python3 /usr/share/emscripten/tools/file_packager.py "$site/hra.data" --preload "$pack@/" \
    --js-output="$site/hra_data.js" --no-node >/dev/null
  # The main window's first panes, as the core draws them from these files, written into the page.
  (cd "$pack" && "${node_run[@]}" "$out/wasm/web/prvni_pane.js") >"$out/prvni_pane.json"
  /usr/bin/python3 web/prvni_pane.py "$site/index.html" "$out/prvni_pane.json"
  fonts "$site/pisma"
  # The offline copy: every file of the site, under a name that changes with their contents.
  local seznam verze
  seznam=$(cd "$site" && find . -type f ! -name sw.js | sort | sed 's|^\./||' |
           awk 'BEGIN { printf "[\"./\"" } { printf ", \"%s\"", $0 } END { printf "]" }')
  verze=$(cd "$site" && find . -type f ! -name sw.js | sort | xargs cat | sha256sum | cut -c1-16)
  sed -e "s|^const SOUBORY = .*|const SOUBORY = $seznam;|" -e "s|^const VERZE = .*|const VERZE = \"kravalon-$verze\";|" \
    web/stranka/sw.js >"$site/sw.js"
}

# Only the letters the game shows: every text of the core, the chrome table, the page and the help.
fonts() {
  local cil=$1 znaky=$out/znaky.txt
  /usr/bin/python3 - "$znaky" "$out/popis_okna.json" <<'EOF'
import pathlib, re, sys
text = set(pathlib.Path(sys.argv[2]).read_text(encoding="utf-8"))
for vzor in ["game/*.cpp", "game/*.h", "web/stranka/*"]:
    for p in pathlib.Path(".").glob(vzor):
        text |= set(p.read_text(encoding="utf-8", errors="ignore"))
for p in list(pathlib.Path("data").glob("*.dat")) + [pathlib.Path("napoveda.hlp")]:
    text |= set(p.read_bytes().decode("cp1250", errors="ignore"))
# The help's letters written as \'xx escapes.
hlp = pathlib.Path("napoveda.hlp").read_bytes()
text |= set(bytes(int(h, 16) for h in re.findall(rb"\\'([0-9a-fA-F]{2})", hlp)).decode("cp1250", errors="ignore"))
text |= set(chr(c) for c in range(0x20, 0x7f))
pathlib.Path(sys.argv[1]).write_text("".join(sorted(c for c in text if c >= " ")), encoding="utf-8")
EOF
  local src=/usr/share/fonts/truetype/liberation
  for f in LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic LiberationSerif-Bold; do
    /usr/bin/python3 -m fontTools.subset "$src/$f.ttf" --text-file="$znaky" --flavor=woff2 --layout-features='kern' \
      --no-hinting --desubroutinize --output-file="$cil/$f.woff2"
  done
}

# The floor of the start figures: an emscripten program that does nothing, on a page of its own.
prazdna() {
  cmake --build "$out/wasm" -j "$jobs" --target prazdna
  cp web/prazdna/index.html "$out/wasm/prazdna/"
}

serve() {
  echo "Kravalon: http://127.0.0.1:8000/"
  exec /usr/bin/python3 -m http.server 8000 --bind 127.0.0.1 --directory "$out/site"
}

# npm packages for the browser tests, kept in the build folder: puppeteer-core drives
# Debian's chromium and downloads no browser.
test_tools() {
  install_packages chromium
  command -v npm >/dev/null || install_packages npm  # a node from elsewhere brings its own
  if [ ! -d "$out/npm/node_modules/puppeteer-core" ]; then
    mkdir -p "$out/npm"
    [ -f "$out/npm/package.json" ] || echo '{"private":true}' >"$out/npm/package.json"
    (cd "$out/npm" && npm install --no-audit --no-fund --silent puppeteer-core@21)
  fi
}

run_tests() {
  local status=0
  build_site
  # The core's tests under node; the page tests run whatever they say, and both count.
  cmake --build "$out/wasm" -j "$jobs" --target test_game_web
  ctest --test-dir "$out/wasm/web" --output-on-failure --no-tests=error || status=1
  # A second site whose start room has no description file and which has no help, for the
  # error boxes.
  local chybi=$out/data-chybi
  rm -rf "$chybi" && mkdir -p "$chybi" && cp data/*.dat data/*.png "$chybi/" && rm "$chybi/predsk.dat"
  KRAVALON_WEB_DATA=$chybi KRAVALON_WEB_NAPOVEDA= build_site "$out/site-chybi" >/dev/null 2>&1
  test_tools
  cmake --build "$out/wasm" -j "$jobs" --target napoveda_radky
  (cd "$root" && "${node_run[@]}" "$out/wasm/web/napoveda_radky.js") >"$out/napoveda.txt"
  NODE_PATH="$out/npm/node_modules" node tests/web/stranka_test.js "$out/site" "$out/site-chybi" "$out/napoveda.txt" \
    "$out/popis_okna.json" || status=1
  NODE_PATH="$out/npm/node_modules" node tests/web/slot_test.js "$out/site" || status=1
  return $status
}

case "${1:-serve}" in
  build) build_site ;;
  serve | "") build_site && serve ;;
  test) run_tests ;;
  measure)
    build_site && prazdna && test_tools
    NODE_PATH="$out/npm/node_modules" node tests/web/mereni.js "$out/site" "$out/wasm/prazdna"
    # The loads again with the browser (and the server) held to two cores.
    KRAVALON_JADRA=0,1 NODE_PATH="$out/npm/node_modules" taskset -c 0,1 node tests/web/mereni.js "$out/site" "$out/wasm/prazdna" --jen-nacteni ;;
  *) echo "usage: bash scripts/web.sh [build|test|measure]" >&2; exit 2 ;;
esac
