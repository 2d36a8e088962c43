// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ChessClock.h"

#include <algorithm>

// Keeps a stored balance for each side and works out the running side's time on demand: Remaining
// subtracts what has passed since mark_, and Charge writes that into ms_. A move or a stop
// therefore charges first, before side_ or running_ changes, or the time would fall on the wrong
// side. positions_ holds the times at each step from firstStep_ on, for GoToStep to read back.
void ChessClock::Start(const TimeControl& control, int side, int step) {
    const std::int64_t base = std::int64_t{control.minutes} * 60 * 1000;
    Restore(control, side, step, base, base);
}

void ChessClock::Restore(const TimeControl& control, int side, int step, std::int64_t whiteMs,
                         std::int64_t blackMs) {
    control_ = control;
    ms_[1] = std::max<std::int64_t>(whiteMs, 0);
    ms_[0] = std::max<std::int64_t>(blackMs, 0);
    side_ = side == 0 ? 0 : 1;
    step_ = step;
    running_ = false;
    firstStep_ = step;
    positions_.assign(1, Times{{ms_[0], ms_[1]}, side_});
}

std::int64_t ChessClock::Remaining(int side, std::int64_t now) const {
    const int s = side == 0 ? 0 : 1;
    std::int64_t left = ms_[s];
    // A `now` earlier than mark_ counts as no time passed, so it cannot add time.
    if (running_ && s == side_) left -= std::max<std::int64_t>(now - mark_, 0);
    return std::max<std::int64_t>(left, 0);
}

void ChessClock::Charge(std::int64_t now) {
    if (!running_) return;
    ms_[side_] = Remaining(side_, now);
    mark_ = now;
}

void ChessClock::SetRunning(bool run, std::int64_t now) {
    if (!On() || run == running_) return;
    Charge(now);
    running_ = run;
    mark_ = now;
}

void ChessClock::MoveMade(std::int64_t now) {
    if (!On()) {
        ++step_;
        side_ = 1 - side_;
        return;
    }
    Charge(now);
    ms_[side_] += std::int64_t{control_.increment} * 1000;
    side_ = 1 - side_;
    ++step_;
    // Cuts off the steps after the position just left: with firstStep_ 10 and step_ now 13, size 3
    // keeps steps 10 to 12 and the push adds 13.
    positions_.resize(static_cast<std::size_t>(step_ - firstStep_));
    positions_.push_back(Times{{ms_[0], ms_[1]}, side_});
}

bool ChessClock::GoToStep(int step, std::int64_t now) {
    const int index = step - firstStep_;
    if (!On() || index < 0 || index >= static_cast<int>(positions_.size())) return false;
    Charge(now);
    // Later entries stay, so a replay can go forward again until MoveMade cuts them.
    const Times& t = positions_[static_cast<std::size_t>(index)];
    ms_[0] = t.ms[0];
    ms_[1] = t.ms[1];
    side_ = t.side;
    step_ = step;
    mark_ = now;
    return true;
}
