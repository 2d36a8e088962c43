#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLOREX_SANITIZE=ON
cmake --build build/test -j"$jobs"
export QT_QPA_PLATFORM=offscreen
if ! ctest --test-dir build/test --output-on-failure -j"$jobs"; then
    # The output of a failed test scrolls away among hundreds of others: run the failed ones
    # once more alone, so that what they print stands at the end. The run has failed anyway.
    echo "Failed tests, once more on their own:"
    ctest --test-dir build/test --rerun-failed --output-on-failure || true
    exit 1
fi
