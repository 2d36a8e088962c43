// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's half-move and the hints, asked of the current opponent (game/Opponent.h).
// While it thinks, "Идет оценка..." and the wait cursor are over the board, the window paints
// and moves, and the board and the game commands take no input.

#include <functional>

#include "game/ComputerTurn.h"

// Starts the computer's half-move for the side to move. When the opponent answers, the move is
// made, recorded and drawn, and the end of the game is tested; a move that is not legal is not
// made.
void StartComputerMove();

// Starts a search for the move the computer would play for the side to move; `use` then gets
// its index (from * 64 + to), or -1 when there is no legal one. Nothing is played, and the
// engine's state (bound, choice, evaluation count, scratch) is afterwards what it was before.
void AskComputerChoice(std::function<void(int move)> use);

// Takes back what the computer is thinking about, leaving the game and the engine as they were
// before it was asked; says what that was.
ComputerQuestion StopComputerThinking();

// The status text, the wait cursor and the game commands' states: thinking, or nothing being
// computed (also while an opponent waits on the user's answer to a question of its own).
void ShowComputerThinking(bool thinking);

// Asks again what StopComputerThinking took back, for a game that stayed on the board (a leave
// that the user cancelled).
void AskAgain(ComputerQuestion question);
