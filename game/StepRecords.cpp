// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StepRecords.h"

#include <algorithm>

#include "game/GameState.h"

// Moves the kept records into a new vector whose other entries start empty, then puts it in place.
void ResizeStepRecords(int oldCount, int newCount) {
    newCount = std::max(0, newCount);
    // Also bounded by the real size, as oldCount may exceed it.
    const int kept = std::clamp(std::min(oldCount, newCount), 0, int(StepRecords.size()));
    std::vector<std::string> resized(static_cast<std::size_t>(newCount));
    std::move(StepRecords.begin(), StepRecords.begin() + kept, resized.begin());
    StepRecords = std::move(resized);
}
