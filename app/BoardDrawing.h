// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing the board and bringing the window's texts and command states up to date.

#include "window/BoardGeometry.h"
#include "window/MainWindow.h"

namespace app {

// Draws the whole board into the off-screen surface and shows it in one block; sets the
// side-to-move text, the enable states of the game commands and the move list's visibility;
// ends with UpdateCaption. While the computer thinks, the commands that wait for it are grey.
void DrawBoard();

}  // namespace app
