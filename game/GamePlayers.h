// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players of an ordinary game by name when the program knows them: a kept tournament game
// opened for review names its pair, which its files do not hold. Any other game has none; a new
// or loaded game starts without them.

#include <string>

struct GamePlayers {
    std::string white, black;
    bool Known() const { return !white.empty() || !black.empty(); }
};

// Written when a game is started or loaded; read wherever the game's players are named.
extern GamePlayers KnownPlayers;

// The known name of the player of `side` (1 White, 0 Black); empty when there is none.
const std::string& KnownPlayerName(int side);
