// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameClock.h"

#include "engine/kestrune.h"
#include "game/ComputerTurn.h"
#include "game/GameActions.h"
#include "game/GameEndCause.h"
#include "game/GameState.h"
#include "platform/ModalWatch.h"
#include "platform/MonotonicClock.h"
#include "settings/TimeControlFields.h"

#include <cstdint>

namespace {

ChessClock gameClock;

// Whether the clock of the side to move should run now. The computer's runs only while it
// thinks: after a take-back, or at the start with the computer to move, the program waits for
// a click before asking it, and that wait is not the computer's time.
bool ShouldRun() {
    return gameClock.On() && GameMode != GameModeTutorial && !GameIsOver() &&
           !ui::ModalWindowShown() && (!ComputerToMove() || ComputerThinking());
}

void FollowState() { gameClock.SetRunning(ShouldRun(), ui::MonotonicMs()); }

// The modal windows stop the clock from the moment they open to the moment they close.
void WatchModalWindows() {
    static bool watching = false;
    if (watching) return;
    ui::SetModalObserver([](bool) { FollowState(); });
    watching = true;
}

}  // namespace

const ChessClock& GameClock() { return gameClock; }

TimeControl NewGameTimeControl() {
    if (GameMode == GameModeTournament) return TournamentGameTimeControl();
    return NewGameSettingsTimeControl();
}

void StartGameClock(const TimeControl& control) {
    WatchModalWindows();
    gameClock.Start(control, BlackOrWhite, How_Many_Steps);
}

void LetGameClockRun() {
    // A game changed by a way that does not tell the clock (a replayed import) is followed.
    if (gameClock.On() && gameClock.Step() != How_Many_Steps) ClockFollowsGame();
    FollowState();
}

void RestoreGameClock(const TimeControl& control, std::int64_t whiteMs, std::int64_t blackMs) {
    WatchModalWindows();
    gameClock.Restore(control, BlackOrWhite, How_Many_Steps, whiteMs, blackMs);
    FollowState();
}

void ClockFollowsState() { FollowState(); }

void ClockMoveMade() {
    gameClock.MoveMade(ui::MonotonicMs());
    FollowState();
}

void ClockFollowsGame() {
    const std::int64_t now = ui::MonotonicMs();
    if (!gameClock.GoToStep(How_Many_Steps, now))
        gameClock.Restore(gameClock.Control(), BlackOrWhite, How_Many_Steps,
                          gameClock.Remaining(1, now), gameClock.Remaining(0, now));
    FollowState();
}

bool FlagFallen() {
    return gameClock.On() && !GameIsOver() && GameMode != GameModeTutorial &&
           gameClock.Flagged(ui::MonotonicMs());
}

std::int64_t ClockRemaining(int side) { return gameClock.Remaining(side, ui::MonotonicMs()); }

int RunningClockSide() { return gameClock.Running() ? gameClock.SideToMove() : -1; }

std::string ClockFace(std::int64_t ms) {
    if (ms < 0) ms = 0;
    if (ms < 10'000) {
        const std::int64_t tenths = ms / 100;
        return "0:0" + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    }
    const std::int64_t seconds = ms / 1000;
    const std::int64_t s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}
