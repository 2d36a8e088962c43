// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chess clock as pure logic: the time left to each side, whose clock runs, the increment
// after a move, and the times at every position of the game, so that going back to a position
// gives its times again. Every call takes the time of a monotonic clock in milliseconds; the
// clock itself never reads one. Sides are 1 White, 0 Black.

#include <cstdint>
#include <vector>

#include "formats/TimeControl.h"

class ChessClock {
public:
    // ---- Starting and restoring -----------------------------------------------------------
    // A game under `control` (none: the clock is off) at half-move `step` with `side` to move:
    // both sides have the base time; the clock stands still until Run.
    void Start(const TimeControl& control, int side, int step);
    // As Start, with the times given (a loaded game); the earlier positions are unknown.
    void Restore(const TimeControl& control, int side, int step, std::int64_t whiteMs,
                 std::int64_t blackMs);
    // No clock at all.
    void Clear() { Start({}, 1, 0); }

    // ---- State ----------------------------------------------------------------------------
    bool On() const { return control_.On(); }
    const TimeControl& Control() const { return control_; }
    int SideToMove() const { return side_; }
    int Step() const { return step_; }
    bool Running() const { return running_; }
    // Time left to `side` at `now`, never below 0.
    std::int64_t Remaining(int side, std::int64_t now) const;
    // The side to move has no time left.
    bool Flagged(std::int64_t now) const { return On() && Remaining(side_, now) == 0; }

    // ---- Running --------------------------------------------------------------------------
    // Starts (true) or stops (false) the clock of the side to move at `now`; the time it ran
    // is charged to that side. Does nothing when it already is so, or when the clock is off.
    void SetRunning(bool run, std::int64_t now);
    // The side to move made a half-move at `now`: its time is charged and its increment
    // added; the other side is to move at the next step, its clock running if this one ran.
    // The positions after the current one are forgotten.
    void MoveMade(std::int64_t now);
    // Position `step` is the game's own again (a take-back, a replay): its side and times as
    // they were when it stood on the board. False, changing nothing, when the clock does not
    // know that position.
    bool GoToStep(int step, std::int64_t now);

private:
    struct Times {
        std::int64_t ms[2];  // indexed by side
        int side;
    };
    void Charge(std::int64_t now);

    TimeControl control_;
    std::int64_t ms_[2] = {0, 0};
    int side_ = 1;
    int step_ = 0;
    bool running_ = false;
    std::int64_t mark_ = 0;         // when the running clock was last charged
    int firstStep_ = 0;             // the step of positions_[0]
    std::vector<Times> positions_;  // the times at firstStep_ .. step_ and later ones kept
};
