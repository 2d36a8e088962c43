// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Loads the saved game of the base name of path into the engine state, the records and the
// move list, then redraws and runs the end-of-game test. Missing notation files, a game longer
// than the half-move limit or a damaged file are refused with a message before anything
// changes. Returns whether the game was loaded.
bool LoadGameFiles(const std::string& path);

// Loads the game saved under the current game's name (the tutorial's return to the game it
// saved on entering).
bool LoadGameUnderItsName();
