// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two layouts of the main window: the game and the tutorial.

#include "window/MainWindow.h"

namespace app {

// Shows the controls of one layout and hides those of the other, with the menu states that go
// with it. The move list, and the picture that stands in its place, are left to DrawBoard.
void SetLayout(int layout);
// Gives the main window the size of the layout and centres it on the screen. The game layout
// is taller by the clocks' strip while the game has a time control.
void PlaceWindow(int layout);

}  // namespace app
