// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PromotionChoice.h"

// Defines the shared promotion choices, starting with bishop and no typed piece.
int PromotionChoice = 0;
int TypedPromotion = kNoPromotion;
