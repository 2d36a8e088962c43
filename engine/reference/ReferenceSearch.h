// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evaluation and search in their plain form, working on the engine's exported state through
// its exported routines. Slow (seconds per move at depth 3); the tests compare the library's
// GetPositionRating and SuperIntellect with them. Not part of the library.

namespace kestrune::reference {

// Same contract as GetPositionRating.
int GetPositionRating();
// Same contract as SuperIntellect; its own levels recurse through StepTesting.
int SuperIntellect(int ignored = 0);

}  // namespace kestrune::reference
