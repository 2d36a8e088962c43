#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kill trials of the game-set save: a writer replaces a set of three files over and over and is
# killed with SIGKILL at a random moment; the check that follows (what the program does on its
# next start or load) must find all three files of one save, never a mix.
#   tools/kill-trials.sh [TRIALS] [PAUSE_US]
# TRIALS defaults to 300; PAUSE_US (default 0) slows each step of a save by that many
# microseconds, so that more kills fall between the renames. Builds build/trial first.
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-300}
pause=${2:-0}
cmake -S . -B build/trial -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/trial --target save-trial -j"$(nproc)" >/dev/null
program=build/trial/bin/save-trial
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

mixed=0
for ((trial = 1; trial <= trials; trial++)); do
    TAVLOREX_TRIAL_PAUSE_US=$pause "$program" write "$folder" &
    writer=$!
    # Between 5 and 200 ms: the writer is mid-save at almost any such moment.
    sleep "0.$(printf '%03d' $((RANDOM % 196 + 5)))"
    kill -9 "$writer"
    wait "$writer" 2>/dev/null || true
    if ! "$program" check "$folder" >/dev/null; then
        mixed=$((mixed + 1))
        echo "trial $trial: the files are a mix of two saves" >&2
    fi
done
leftovers=$(find "$folder" -name '.tavlorex-*' | wc -l)
echo "$trials kill trials, pause ${pause} us: $mixed mixed sets, $leftovers temporaries left"
[ "$mixed" -eq 0 ] && [ "$leftovers" -eq 0 ]
