// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleShotTimer.h"

#include <QTimer>

namespace ui {

// Pairs a single-shot QTimer with the one call waiting on it. Start replaces the call and restarts
// the timer, Stop drops both, and a timeout takes the call out before making it.
struct SingleShotTimer::Impl {
    QTimer timer;
    std::function<void()> due;
};

SingleShotTimer::SingleShotTimer() : impl_(std::make_unique<Impl>()) {
    impl_->timer.setSingleShot(true);
    QObject::connect(&impl_->timer, &QTimer::timeout, [impl = impl_.get()] {
        // The call may start the timer again.
        auto due = std::move(impl->due);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        impl->due = nullptr;
        if (due) due();
    });
}

SingleShotTimer::~SingleShotTimer() = default;

void SingleShotTimer::Start(int milliseconds, std::function<void()> due) {
    impl_->due = std::move(due);
    impl_->timer.start(milliseconds);
}

void SingleShotTimer::Stop() {
    impl_->timer.stop();
    impl_->due = nullptr;
}

}  // namespace ui
