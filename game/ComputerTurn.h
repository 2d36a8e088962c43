// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the side to move is the computer's and whether the computer is thinking: what the
// clock and the board read of the computer's half-move (game/ComputerMove) without reaching
// into it.

// What the computer was asked and has not yet answered.
enum class ComputerQuestion { None, Move, Choice };

// Written by game/ComputerMove alone: set as it asks the opponent, None again as the answer
// comes or the thinking is taken back.
extern ComputerQuestion AskedOfComputer;

// Whether the computer is thinking: a move or a hint has been asked for and not yet answered.
bool ComputerThinking();

// Whether the side to move is the computer's.
bool ComputerToMove();
