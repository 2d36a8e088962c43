// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A timer of the platform that never runs by itself: the code under test starts and stops it,
// the test fires it when it wants the time to have passed.
#include <functional>

#include "platform/SingleShotTimer.h"

namespace tavlorex::test {

class ManualTimer : public ui::SingleShotTimer {
public:
    void Start(int milliseconds, std::function<void()> due) override {
        milliseconds_ = milliseconds;
        due_ = std::move(due);
    }
    void Stop() override { due_ = nullptr; }
    bool Waiting() const { return static_cast<bool>(due_); }
    int Milliseconds() const { return milliseconds_; }
    void Fire() {
        auto due = std::move(due_);
        due_ = nullptr;
        if (due) due();
    }

private:
    std::function<void()> due_;
    int milliseconds_ = 0;
};

}  // namespace tavlorex::test
