// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/ChessMove.h"

// The piece chosen for the last promotion: 0 bishop, 1 knight, 2 rook, 3 queen. A new game
// sets it to 0; the promotion dialog reads and writes it.
extern int PromotionChoice;

// The piece a typed move names for its promotion ("e8Ф"), kNoPromotion for none: it takes the
// place of the settings' choice for that one move.
extern int TypedPromotion;
