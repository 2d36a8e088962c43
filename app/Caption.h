// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's caption and the menu states that depend on the game mode.

#include <string>

#include "window/MainWindow.h"

// The caption for the current GameMode: the game's name, the tournament, or the tutorial.
std::string CaptionText();
namespace app {

// Sets the caption and the mode-dependent menu states.
void UpdateCaption();

}  // namespace app
