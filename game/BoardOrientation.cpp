// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/BoardOrientation.h"

#include "engine/kestrune.h"
#include "game/GameState.h"
#include "settings/ProgramOptions.h"
#include "window/MainWindow.h"

namespace {

bool turnedByCommand = false;

// The settings' rule: against the computer the person's side at the bottom, in a game of two
// people the side to move.
bool TurnedBySettings() {
    if (Computer != 0) return ProgramOpt.numbers[OwnSideAtBottom] != 0 && BW == 1;
    return ProgramOpt.numbers[TurnAfterEachMove] != 0 && BlackOrWhite == 0;
}

}  // namespace

bool BoardTurned() { return GameMode != GameModeTutorial && TurnedBySettings() != turnedByCommand; }

int SquareOfCell(int cell) { return BoardTurned() ? 63 - cell : cell; }

// Turning is its own inverse.
int CellOfSquare(int square) { return SquareOfCell(square); }

void TurnBoard() {
    if (GameMode == GameModeTutorial) return;
    turnedByCommand = !turnedByCommand;
    DrawBoard();
}

void ResetBoardTurn() { turnedByCommand = false; }
