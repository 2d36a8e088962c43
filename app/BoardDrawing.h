// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing the board and bringing the window's texts and command states up to date.

#include "platform/Geometry.h"

// Draws the whole board into the off-screen surface and shows it in one block; sets the
// side-to-move text, the enable states of the game commands and the move list's visibility;
// ends with UpdateCaption. While the computer thinks, the commands that wait for it are grey.
void DrawBoard();

// Board geometry: the cell of row r, column c covers 40 + 40c .. 79 + 40c across and
// 40 + 40r .. 79 + 40r down; its piece icon stands at 45 + 40c, 45 + 40r.
inline constexpr int kBoardOrigin = 40;
inline constexpr int kSquareSize = 40;
inline constexpr int kIconInset = 5;

// The rectangle of cell `cell` (row cell / 8, column cell % 8 of the drawn board).
ui::Rect CellRect(int cell);
