// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A call made once on the window thread when a time has passed. Tests give the code under test
// a timer of their own, derived from this one, that they fire themselves.

#include <functional>
#include <memory>

namespace ui {

class SingleShotTimer {
public:
    SingleShotTimer();
    virtual ~SingleShotTimer();
    SingleShotTimer(const SingleShotTimer&) = delete;
    SingleShotTimer& operator=(const SingleShotTimer&) = delete;

    // Calls `due` once after `milliseconds`, in place of any call still waiting.
    virtual void Start(int milliseconds, std::function<void()> due);
    // The waiting call is not made.
    virtual void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
