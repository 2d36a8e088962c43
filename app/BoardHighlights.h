// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The squares of the last half-move and the king in check, filled in soft colours of each
// board appearance's own under the pieces; the selection's frames stay apart from them.

#include "game/Review.h"
#include "platform/DrawContext.h"

struct HighlightColours {
    ui::Colour lastMoveLight, lastMoveDark;  // the from- and to-square
    ui::Colour checkLight, checkDark;        // the king in check
};

// The colours for the board appearance of dark-square colour `darkSquareColour` (Opt[DarkSquareColour]).
const HighlightColours& HighlightColoursFor(int darkSquareColour);

// Fills the highlighted squares of `shown` that the settings ask for.
void DrawHighlights(ui::DrawContext& dc, const ShownPosition& shown);
