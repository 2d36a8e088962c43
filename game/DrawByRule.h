// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draws by rule: a dead position, repetition of a position and the move-count rules. The
// setting DrawClaims decides whether threefold repetition and fifty moves end the game at once
// or only when a player claims them; a dead position, fivefold repetition and seventy-five
// moves always end it.
#include "game/GameEndCause.h"

// The draw that ends the game in the position on the board by itself, or None.
EndCause AutomaticDraw();

// The draw a player may claim in the position on the board, or None.
EndCause ClaimableDraw();
