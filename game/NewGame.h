// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a new game (leaving the current one is app/LeaveGame, reached through
// game/GameActions).

#include "game/GameState.h"

#include "formats/ChessPosition.h"

// Starts a new game: the initial position, the engine's game state, an empty move list, the
// board redrawn; in a tournament the next pair; against the computer the colour choice.
void ResetGame();

// Starts a game from the position (set up, pasted or imported) as ResetGame starts one from the
// initial position: no half-move made, the status of the position, an empty move list, the
// names of a new game, the board redrawn. Asks nothing; ChooseSidesOfNewGame follows.
void StartGameFrom(const ChessPosition& start);

// The colour choice against the computer, and the status line shown only then.
void ChooseSidesOfNewGame();

// The menu command "Игра с человеком": the next game is played against the computer or not.
void TogglePlayComputer();
