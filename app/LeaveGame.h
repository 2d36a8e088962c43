// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Leaving the game on the board for another: a new game, a loaded one, a tournament, or the end
// of the program. The folders below app/ reach it through game/GameActions.

#include "game/GameState.h"

namespace app {

// Leaves the current game (offering to save it when unsaved) and performs the action. What the
// computer is thinking about is taken back first, and asked again when the user stays.
void LeaveGame(LeaveAction action);

}  // namespace app
