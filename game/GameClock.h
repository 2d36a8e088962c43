// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chess clock of the game on the board, over the platform's monotonic clock. The clock of
// the side to move runs while a game is played (the computer's only while it thinks); it stands
// still while the program shows a modal window of its own, in the tutorial and once the game
// has ended.

#include <cstdint>
#include <string>

#include "formats/TimeControl.h"
#include "game/ChessClock.h"

const ChessClock& GameClock();

// The control a new game gets: the tournament's in a tournament game, else the settings'.
TimeControl NewGameTimeControl();

// A new game on the board (side to move and step from the engine state) under `control`. Its
// clock stands still until LetGameClockRun, so that choosing the sides costs no time.
void StartGameClock(const TimeControl& control);
// The new game has begun: from now on its clock runs as the game and the dialogs say.
void LetGameClockRun();
// A loaded game: its control and times, the side to move's clock about to run.
void RestoreGameClock(const TimeControl& control, std::int64_t whiteMs, std::int64_t blackMs);

// The computer began or stopped thinking (game/ComputerTurn), or the game ended: the clock runs
// or stands as they say (the computer's only while it thinks).
void ClockFollowsState();

// After a half-move of the game: the mover's time charged and its increment added.
void ClockMoveMade();
// The game's own position went back or forward along its line: the times it had there.
void ClockFollowsGame();

// Whether the side to move has run out of time in a game that goes on (game/FlagFall ends it).
bool FlagFallen();

// Time left to `side` (1 White, 0 Black) now.
std::int64_t ClockRemaining(int side);
// The side whose clock runs now, -1 when none does.
int RunningClockSide();

// A time as a clock shows it: "m:ss", "0:s.t" with tenths under ten seconds.
std::string ClockFace(std::int64_t ms);
