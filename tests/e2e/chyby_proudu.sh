#!/usr/bin/env bash
# Output that cannot be written and input that cannot be read: one line on standard error and a
# non-zero status; the end of input stays status 0. Run as: chyby_proudu.sh PROGRAM SOURCE_DIR.
set -u
export KRAVALON=$1
cd "$2" || exit 1
export VSTUP=tests/e2e/spine.in
chyby=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT

# A case: its name, the status wanted, what standard error must match, the shell command
# (its status is the program's).
pripad() {
  local nazev=$1 status=$2 vzor=$3 prikaz=$4
  bash -c "$prikaz" 2>"$err"
  local rc=$?
  local text radku
  text=$(cat "$err")
  radku=$(grep -c '' "$err")
  if [[ $rc != "$status" ]] || ! [[ $text =~ $vzor ]] || { [[ $status != 0 ]] && [[ $radku != 1 ]]; }; then
    echo "FAIL $nazev: status $rc (want $status), standard error:"
    cat "$err"
    chyby=$((chyby + 1))
  else
    echo "ok   $nazev"
  fi
}

zapis='^kravalon: cannot write to standard output: '
pripad "output to /dev/full" 1 "${zapis}No space left on device$" '"$KRAVALON" --text < $VSTUP > /dev/full'
pripad "standard output closed" 1 "${zapis}Bad file descriptor$" '"$KRAVALON" --text < $VSTUP >&-'
# A pipe whose reading end is closed before the program starts, SIGPIPE ignored as Python
# leaves it for its children with restore_signals=False.
pripad "reader gone, SIGPIPE ignored" 1 "${zapis}Broken pipe$" \
  'python3 -c "import os, subprocess, sys
r, w = os.pipe()
os.close(r)
sys.exit(subprocess.run([os.environ[\"KRAVALON\"], \"--text\"], stdin=open(os.environ[\"VSTUP\"]), stdout=w, restore_signals=False).returncode)"'
# The same with SIGPIPE at its default, as a shell pipeline leaves it (kravalon --text | head).
pripad "reader gone, SIGPIPE default" 1 "${zapis}Broken pipe$" \
  'python3 -c "import os, subprocess, sys
r, w = os.pipe()
os.close(r)
sys.exit(subprocess.run([os.environ[\"KRAVALON\"], \"--text\"], stdin=open(os.environ[\"VSTUP\"]), stdout=w).returncode)"'
pripad "input a folder" 1 '^kravalon: cannot read standard input: Is a directory$' '"$KRAVALON" --text < tests > /dev/null'
pripad "end of input" 0 '^$' '"$KRAVALON" --text < $VSTUP > /dev/null'
exit $((chyby > 0))
