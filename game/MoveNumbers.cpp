// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MoveNumbers.h"

#include <algorithm>

namespace {
// Half-moves counted as if the game had started with White to move.
int FromWhitesStart(int step, const StartClocks& start) {
    // Black to move first shifts the count by one: step 0 counts as 1, so it is Black's and still
    // falls in entry 0. The clamp makes step -1 count as step 0.
    return std::max(step, 0) + (start.sideToMove == 1 ? 0 : 1);
}
}  // namespace

bool IsWhitesStep(int step, const StartClocks& start) {
    return FromWhitesStart(step, start) % 2 == 0;
}

int MoveNumberOfStep(int step, const StartClocks& start) {
    return start.fullMoveNumber + FromWhitesStart(step, start) / 2;
}

int EntryOfStep(int step, const StartClocks& start) { return FromWhitesStart(step, start) / 2; }

bool OpensEntry(int step, const StartClocks& start) {
    return step == 0 || IsWhitesStep(step, start);
}

// The last half-move made is steps - 1. With Black starting, two half-moves fill entries 0 and 1,
// so the result is 2.
int EntriesOfSteps(int steps, const StartClocks& start) {
    return steps > 0 ? EntryOfStep(steps - 1, start) + 1 : 0;
}
