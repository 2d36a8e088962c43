// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While it lives, the platform's monotonic clock is this one: it stands still until the test
// moves it on, so that no test waits for real time.

#include <cstdint>

#include "platform/MonotonicClock.h"

namespace tavlorex::test {

class TestClock {
public:
    TestClock() {
        now_ = 1'000'000;
        ui::SetMonotonicClockForTests([] { return now_; });
    }
    ~TestClock() { ui::SetMonotonicClockForTests(nullptr); }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    static void Advance(std::int64_t ms) { now_ += ms; }

private:
    static inline std::int64_t now_ = 0;
};

}  // namespace tavlorex::test
