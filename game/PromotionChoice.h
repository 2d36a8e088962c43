// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The piece chosen for the last promotion: 0 bishop, 1 knight, 2 rook, 3 queen. A new game
// sets it to 0; the promotion dialog reads and writes it.
extern int PromotionChoice;
