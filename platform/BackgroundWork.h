// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work on a thread of its own whose end is reported on the window thread, so that the window
// goes on painting and taking input meanwhile.

#include <functional>
#include <memory>

namespace ui {

class BackgroundWork {
public:
    // Starts `work` on a new thread. Once it has returned, `done` runs on the window thread from
    // the event loop, unless the object is gone by then.
    BackgroundWork(std::function<void()> work, std::function<void()> done);
    // Waits for `work` to return; `done` then never runs. Safe inside `done` itself.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    struct State;

private:
    std::shared_ptr<State> state_;
};

namespace test {
// Waits for every background work of the window thread to return and runs its `done` now, in
// the order they started (also work started by such a `done`).
void FinishBackgroundWork();
// Whether any background work has not reported its end yet.
bool BackgroundWorkPending();
}  // namespace test

}  // namespace ui
