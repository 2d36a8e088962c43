// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BoardGeometry.h"

// Cell 10 is row 1, column 2 and gives {120, 80, 160, 120}; right and bottom lie one past the last
// pixel.
ui::Rect CellRect(int cell) {
    const int r = cell / 8, c = cell % 8;
    const int x = kBoardOrigin + kSquareSize * c, y = kBoardOrigin + kSquareSize * r;
    return {x, y, x + kSquareSize, y + kSquareSize};
}
