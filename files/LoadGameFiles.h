// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formats/ClockFiles.h"
#include "formats/SavedPosition.h"
#include "game/GamePlayers.h"

// A saved game as read and checked, not yet loaded.
struct LoadedGame {
    std::array<std::string, 3> names;  // its three files
    SavedPosition position;
    std::vector<std::string> records;
    std::vector<std::string> notation;  // UTF-8
    std::optional<GameExtras> extras;   // the fourth file, when it is there and belongs here
};

// Reads and checks the saved game of the base name of path, changing nothing; says why not in
// `refusal` (the text the window shows) when it cannot be loaded.
std::optional<LoadedGame> ReadGameFiles(const std::string& path, std::string& refusal);

// Puts a game read into the engine state, the records and the move list; its names become the
// game's, it counts as saved and has no known players.
void ApplyLoadedGame(const LoadedGame& game);

// Loads the saved game of the base name of path into the engine state, the records and the
// move list, then redraws and runs the end-of-game test. Missing notation files, a game longer
// than the half-move limit or a damaged file are refused with a message before anything
// changes. The players, when the caller knows them, are named from the first look at the game
// (its summary if it is over). Returns whether the game was loaded.
bool LoadGameFiles(const std::string& path, const GamePlayers& players = {});

// Loads the game saved under the current game's name (the tutorial's return to the game it
// saved on entering).
bool LoadGameUnderItsName();
