#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A trial of the Debian package on this machine: builds it, installs it with apt, starts the
# installed program offscreen, and removes the package again, checking that nothing stays.
# Needs root (or sudo); not part of the ordinary test run.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
tools/build-deb.sh
deb=$(ls build/deb/tavlorex_*.deb | head -1)
$sudo apt-get install -y "./$deb"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home QT_QPA_PLATFORM=offscreen TAVLOREX_QUIT_AFTER_START=1 /usr/games/tavlorex
test -f "$home/Tavlorex/source.chs" || { echo "the installed program did not seed ~/Tavlorex"; exit 1; }
/usr/games/kestrune-uci <<< $'uci\nquit' | grep -qx uciok || { echo "kestrune-uci did not answer"; exit 1; }
man -w tavlorex >/dev/null
echo "installed program started and seeded its working folder"

files=$(dpkg -L tavlorex | grep -v '^/\.$')
$sudo apt-get remove -y tavlorex
left=0
for f in $files; do
  if [ -f "$f" ]; then echo "left behind: $f"; left=1; fi
done
[ $left -eq 0 ] && echo "package removed cleanly"
exit $left
