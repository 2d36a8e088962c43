// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock that only goes forward, for measuring how long things take (the chess clock); tests
// put in a clock of their own, so that nothing waits for real time.

#include <cstdint>
#include <functional>

namespace ui {

// Milliseconds since an arbitrary fixed point; never decreases.
std::int64_t MonotonicMs();
// From now on MonotonicMs() returns what `source` returns (nothing: the real clock again).
void SetMonotonicClockForTests(std::function<std::int64_t()> source);

}  // namespace ui
