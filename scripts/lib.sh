# Sourced by the scripts: installing Debian packages and starting a virtual screen.

# install_packages PACKAGE...: installs those that are missing, with apt-get (as root or
# through sudo). Several scripts may run at once: one holds the lock while the others wait, and
# dpkg's own lock is waited for as well.
install_packages() {
  local missing=() p sudo=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  (
    flock 9
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q \
      --no-install-recommends "${missing[@]}"
  ) 9>"${TMPDIR:-/tmp}/kravalon-apt.lock"
}

# start_xvfb [SCREEN]: starts Xvfb on a free display, exports DISPLAY and sets XVFB_PID; the
# caller ends it (kill "$XVFB_PID").
start_xvfb() {
  local fifo
  fifo=$(mktemp -u) && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  local display
  read -r display <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$display"
}
