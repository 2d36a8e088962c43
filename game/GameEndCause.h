// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a game ended when no value of Check can say it: the draws by rule and the clock's flag.
// Check keeps its meaning (and the position file its values); this stands beside it.

enum class EndCause {
    None = 0,              // the game goes on, or Check (2..5) says how it ended
    DeadPosition = 1,      // neither side can mate any more
    Threefold = 2,         // the same position for the third time (automatic or claimed)
    Fivefold = 3,          // the same position for the fifth time (always automatic)
    FiftyMoves = 4,        // fifty moves of each side without a capture or a pawn move
    SeventyFiveMoves = 5,  // seventy-five of them (always automatic)
    TimeLost = 6,          // the side to move ran out of time
    TimeDrawn = 7,         // it ran out of time, but the other side cannot mate
};
inline constexpr int EndCauseCount = 8;

// Set when a rule ends the game; None again at a new game and after a take-back.
extern EndCause GameEndCause;

// The game has ended (mate, stalemate, resignation, an agreed draw, a rule): no move is made in
// it any more.
bool GameIsOver();

// The Check value with this game's result for whoever reads results from Check and the side to
// move (the tournament table): a draw by rule counts as an agreed draw (5), a lost flag as a
// resignation of the side to move (4).
int ResultStatus();
