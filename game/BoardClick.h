// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The square under a click at client coordinates x, y (on the board as it is turned), or -1
// outside the board. The hit grid
// lies 5 pixels right of and below the drawn squares, over the piece pictures: a click counts
// when 46 <= x, y <= 364, and column = (x - 45) / 40, row = (y - 45) / 40.
int BoardSquareAt(int x, int y);

// A left click on the main window: while a past position or a finished game is shown, first
// asks whether to go on from it or to start a new game; then selects a piece or makes the player's move (with the
// automatic save and the end-of-game test), and then, when the computer is to move, starts its
// reply, which it makes when it has found it. At the half-move limit it only says so. While the
// computer thinks, clicks do nothing.
void BoardClick(int x, int y);
