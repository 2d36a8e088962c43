// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The positions reached in the game, one per half-move of the record, for the repetition and
// move-count rules. Kept up to the position on the board whenever the rules ask: a game that
// was loaded, set up or played before the record is walked back once to find its positions.

struct RuleCounts {
    int repetitions = 1;     // how often the position on the board has occurred in the game
    int quietHalfMoves = 0;  // half-moves since the last capture or pawn move
};

// The counts of the position on the board (BlackOrWhite to move).
RuleCounts CurrentRuleCounts();

// Forgets the positions of the game in progress (a new or loaded game has other ones).
void ForgetPositionHistory();
