#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the software centre's screenshots from the real window: the program runs under Xvfb with
# a window manager, is played with xdotool, and each window is saved as a PNG into
# desktop/screenshots/. Usage: tools/make-screenshots.sh [BUILD_DIR] (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build/release}
if [ ! -x "$build/bin/tavlorex" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j"$(nproc)" >/dev/null
fi
out=$root/desktop/screenshots
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$build"/data/*.chs "$work"/
mkdir "$work/config"

display=:$((50 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
export DISPLAY=$display
sleep 1
openbox &
sleep 1
(cd "$work" && TAVLOREX_CONFIG_DIR="$work/config" exec "$root/$build/bin/tavlorex") &
sleep 2

main=$(xdotool search --sync --onlyvisible --name '^Tavlorex')
xdotool windowactivate --sync "$main"
# A square's centre in the window: the board starts 40 pixels into the client area, below the
# menu bar, with 40-pixel squares and White below.
click() {
  local file=$(( $(printf '%d' "'${1:0:1}") - 97 )) rank=${1:1:1}
  xdotool mousemove --window "$main" $((60 + 40 * file)) $((80 + 40 * (8 - rank))) click 1
  sleep 0.3
}
shot() { sleep 0.7; import -window "$1" "$out/$2.png"; echo "wrote $out/$2.png"; }

for square in e2 e4 e7 e5 g1 f3 b8 c6 f1 c4 g8 f6 d1; do click "$square"; done
shot "$main" game
click d1

xdotool key F5
settings=$(xdotool search --sync --onlyvisible --name '^Настройка')
shot "$settings" settings
xdotool key Escape
sleep 0.5

xdotool windowactivate --sync "$main" key F7
sleep 1.5
# Entering the tutorial may first offer to save the game: decline.
if question=$(xdotool search --onlyvisible --name '^Сохранение' 2>/dev/null | head -1) && [ -n "$question" ]; then
  xdotool windowactivate --sync "$question" key Escape
  sleep 0.5
fi
shot "$main" tutorial
