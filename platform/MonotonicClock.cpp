// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MonotonicClock.h"

#include <chrono>
#include <utility>

namespace ui {

namespace {
// Gives milliseconds from the injected source when one is set, otherwise from the steady clock.
// The source is a function-local static, so it is constructed on first use, whatever the start-up
// order.
std::function<std::int64_t()>& InjectedClock() {
    static std::function<std::int64_t()> source;
    return source;
}
}  // namespace

std::int64_t MonotonicMs() {
    if (InjectedClock()) return InjectedClock()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SetMonotonicClockForTests(std::function<std::int64_t()> source) {
    InjectedClock() = std::move(source);
}

}  // namespace ui
