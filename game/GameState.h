// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own game-wide variables (the position itself lives in the engine's exports).
// Each exists once for the whole run.

#include <array>
#include <string>
#include <vector>

#include "formats/GameStatus.h"

// An ordinary game, a tournament game or the tutorial. Set by the tournament (a tournament game
// when one begins, ordinary when it is postponed or finished) and by the tutorial (while it runs).
extern int GameMode;
inline constexpr int GameModeOrdinary = 0;
inline constexpr int GameModeTournament = 1;
inline constexpr int GameModeTutorial = 2;
// 1 when the next game started is played against the computer; copied into Computer by
// ResetGame, so a change never touches the game in progress. Starts at 0.
extern int PlayComputer;
// How_Many_Steps when the game was last saved, loaded or reset: the position is unsaved exactly
// while the two differ.
extern int SavedSteps;
// 1 when today is listed in holidays.chs; set once at start-up, never cleared.
extern int HolidayToday;
// One record line per half-move: entry k belongs to the half-move made when How_Many_Steps was
// k. Always exactly Opt[MaxHalfMoves] entries (ResizeStepRecords keeps it so); only entries below
// How_Many_Steps mean anything.
extern std::vector<std::string> StepRecords;
// The current game's three file names (.chp, .chr, .chn); the first names the game in the
// caption and receives the automatic saves.
extern std::array<std::string, 3> GameFileNames;

// The FEN clocks of the position the game started from: half-moves since a capture or a pawn
// move, the move number, and the side to move (1 White, 0 Black). Set when a game starts (0 and
// 1 for a new game; those of the position for one set up, pasted or imported); a loaded game
// takes the clocks from its extras file (0 and 1 without it), its side from its half-move count.
struct StartClocks {
    int halfMoveClock = 0;
    int fullMoveNumber = 1;
    int sideToMove = 1;
};
extern StartClocks GameStartClocks;

// What LeaveGame does after leaving the current game.
enum LeaveAction {
    NewGame = 0,
    LoadGame = 1,
    NewTournament = 2,
    LoadTournament = 3,
    ExitProgram = 4
};
