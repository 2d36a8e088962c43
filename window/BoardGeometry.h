// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the board stands in the main window's client area.

#include "platform/Geometry.h"

// Board geometry: the cell of row r, column c covers 40 + 40c .. 79 + 40c across and
// 40 + 40r .. 79 + 40r down; its piece icon stands at 45 + 40c, 45 + 40r.
inline constexpr int kBoardOrigin = 40;
inline constexpr int kSquareSize = 40;
inline constexpr int kIconInset = 5;

// The rectangle of cell `cell` (row cell / 8, column cell % 8 of the drawn board).
ui::Rect CellRect(int cell);
