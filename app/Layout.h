// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two layouts of the main window: the game and the tutorial.

enum WindowLayout { GameLayout = 0, TutorialLayout = 1 };

// Shows the controls of one layout and hides those of the other, with the menu states that go
// with it. The move list is left to DrawBoard.
void SetLayout(int layout);
// Gives the main window the size of the layout and centres it on the screen.
void PlaceWindow(int layout);
