#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The master level's searches against the plain reference on many more positions than the
# ordinary test run takes: every game position whose search stays within the given number of
# evaluations (default 60000; the reference needs about a millisecond each, so hours in all).
# Usage: tools/equality-depth5.sh [evaluations] [build folder, default build/test]
set -eu
evaluations=${1:-60000}
build=${2:-build/test}
cd "$(dirname "$0")/.."
KESTRUNE_DEPTH_FIVE_EVALUATIONS=$evaluations \
  exec "$build/bin/engine_equality_tests" --gtest_filter='*DepthFive*:*RandomPlacements*'
