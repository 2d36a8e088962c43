// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BackgroundWork.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Application.h"

namespace ui {

// The thread writes nothing here but runs `work`; everything else belongs to the window thread.
struct BackgroundWork::State {
    std::function<void()> work, done;
    std::thread thread;
    bool reported = false;  // `done` ran, or never will

    void Join() {
        if (thread.joinable()) thread.join();
    }
    // Runs `done` once; the object may go away inside it.
    void Report();
};

namespace {

// The work not yet reported, in the order started (window thread only).
std::vector<std::shared_ptr<BackgroundWork::State>>& Pending() {
    static std::vector<std::shared_ptr<BackgroundWork::State>> pending;
    return pending;
}

void Forget(const BackgroundWork::State* state) {
    auto& pending = Pending();
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [state](const auto& p) { return p.get() == state; }),
                  pending.end());
}

}  // namespace

void BackgroundWork::State::Report() {
    if (reported) return;
    reported = true;
    Forget(this);
    Join();
    const std::function<void()> report = std::move(done);
    if (report) report();
}

BackgroundWork::BackgroundWork(std::function<void()> work, std::function<void()> done)
    : state_(std::make_shared<State>()) {
    EnsureApplication();
    state_->work = std::move(work);
    state_->done = std::move(done);
    Pending().push_back(state_);
    // The thread holds the state alive until its report has been posted.
    state_->thread = std::thread([state = state_] {
        state->work();
        // Without the application there is no window thread left to report to.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [state] { state->Report(); }, Qt::QueuedConnection);
    });
}

BackgroundWork::~BackgroundWork() {
    state_->reported = true;
    state_->done = nullptr;
    Forget(state_.get());
    state_->Join();
}

namespace test {

void FinishBackgroundWork() {
    while (!Pending().empty()) {
        const std::shared_ptr<BackgroundWork::State> first = Pending().front();
        first->Report();
    }
}

bool BackgroundWorkPending() { return !Pending().empty(); }

}  // namespace test

}  // namespace ui
