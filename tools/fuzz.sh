#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of fuzz/ with Debian's clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each in turn; see fuzz/README.md.
#   tools/fuzz.sh [SECONDS]     fuzz each target for SECONDS (default 180)
#   tools/fuzz.sh --minimise    merge the working corpora with the seeds into fuzz/corpus/
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD  # the targets may change their folder: every path given them is absolute
mode=fuzz
seconds=180
if [ "${1:-}" = "--minimise" ]; then mode=minimise; elif [ -n "${1:-}" ]; then seconds=$1; fi

tools/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLOREX_FUZZ=ON >/dev/null
cmake --build build/fuzz --target fuzz_targets -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
# The targets write their files into a scratch folder: in memory they run many times faster.
[ -d /dev/shm ] && export TMPDIR=${TMPDIR:-/dev/shm}
status=0
for source in fuzz/targets/*.cpp; do
    name=$(basename "$source" .cpp)
    program=$root/build/fuzz/bin/fuzz-$name
    work=$root/build/fuzz/corpus/$name
    seeds=$root/fuzz/corpus/$name
    findings=$root/build/fuzz/findings/$name
    mkdir -p "$work" "$findings" "$seeds"
    if [ "$mode" = minimise ]; then
        fresh=$(mktemp -d)
        "$program" -merge=1 "$fresh" "$seeds" "$work" >/dev/null 2>&1
        rm -f "$seeds"/*
        cp "$fresh"/* "$seeds"/
        rm -rf "$fresh"
        echo "$name: $(ls "$seeds" | wc -l) seeds"
        continue
    fi
    log=build/fuzz/$name.log
    if ! "$program" -max_total_time="$seconds" -artifact_prefix="$findings/" -print_final_stats=1 \
        -timeout=10 -rss_limit_mb=4096 "$work" "$seeds" >"$log" 2>&1; then
        status=1
    fi
    runs=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
    found=$(find "$findings" -type f | wc -l)
    echo "$name: ${runs:-?} executions, $found findings in $findings"
done
exit $status
