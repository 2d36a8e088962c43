// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for what the program, a child process or the desktop does in its own time: the event
// loop runs until the awaited state holds, bounded so that a fault fails the test instead of
// hanging it.

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace tavlorex::test {

// Runs the event loop until `done` holds or a generous bound has passed; whether it holds.
inline bool RunEventsUntil(const std::function<bool()>& done) {
    const QDeadlineTimer enough(30000);
    while (!done() && !enough.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

}  // namespace tavlorex::test
