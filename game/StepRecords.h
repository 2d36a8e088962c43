// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record lines of the half-moves made.

// Replaces StepRecords by newCount entries: the first min(oldCount, newCount) are kept, the
// rest are empty. Called with every change of Opt[MaxHalfMoves].
void ResizeStepRecords(int oldCount, int newCount);
