// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Подсказка": the move the computer would play for the side to move, shown with the start- and
// target-square frames and not made. It stays on the board while that position is the game's.

// Whether a hint may be asked for now: the computer not thinking, a game (not the tutorial) that goes on, its own position
// shown, no piece selected, the player to move; against the computer only where the settings
// and the holidays allow taking a move back, between two people always.
bool HintAllowed();

// Starts the search of the computer's move and draws the hint when it ends; refused (nothing
// changes) where HintAllowed is false.
void ShowHint();

// The hinted move (from * 64 + to) while it belongs to the position on the board and a hint is
// allowed, else -1.
int ShownHint();

// A new game starts without the hint of the last one, even from the same position.
void ForgetHint();
