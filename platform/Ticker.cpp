// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Ticker.h"

#include <QTimer>
#include <utility>

#include "platform/Application.h"

namespace ui {

// Starts a QTimer on construction and forwards each timeout to the given function; destroying the
// Ticker destroys its timer, so the calls stop with it.
struct Ticker::Impl {
    QTimer timer;
};

Ticker::Ticker(int intervalMs, std::function<void()> tick) : impl_(std::make_unique<Impl>()) {
    EnsureApplication();
    QObject::connect(&impl_->timer, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
    impl_->timer.start(intervalMs);
}

Ticker::~Ticker() = default;

}  // namespace ui
