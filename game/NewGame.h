// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a new game and leaving the current one.

#include "game/GameState.h"

// Starts a new game: the initial position, the engine's game state, an empty move list, the
// board redrawn; in a tournament the next pair; against the computer the colour choice.
void ResetGame();

// Leaves the current game (offering to save it when unsaved) and performs the action.
void LeaveGame(LeaveAction action);

// The menu command "Игра с человеком": the next game is played against the computer or not.
void TogglePlayComputer();
