// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Takes back the last half-move (command "Последний ход"): TakeBackHalfMove; a game a rule
// ended goes on; then redraws. The game's line keeps the half-move, to be made again by a step
// forward.
void TakeBackMove();
