// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GamePlayers.h"

// Holds the names; any side other than 1 gets Black's.
GamePlayers KnownPlayers;

const std::string& KnownPlayerName(int side) {
    return side == 1 ? KnownPlayers.white : KnownPlayers.black;
}
