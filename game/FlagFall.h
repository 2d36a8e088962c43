// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a game on time.

// When the flag of the side to move has fallen (game/GameClock), the game ends on time (a loss,
// or a draw when the other side cannot mate), as any other end of a game, and true is returned.
// The computer is not thinking then (game/ClockTimer stops it first).
bool FlagFalls();
