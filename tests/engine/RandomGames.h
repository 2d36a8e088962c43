// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random play on the engine state, for positions the equality tests compare the searches on.
#include <random>
#include <vector>

#include "tests/support/EngineSnapshot.h"

namespace tavlorex::test {

struct Move {
    int from, to;
};

// The legal moves of the side to move, from-square then to-square ascending.
std::vector<Move> LegalMoves();

// Executes a legal move as the program does: castling moves its rook, en passant removes the
// pawn taken, a promotion becomes `promotionKind` (2 bishop .. 5 queen), the king and rook flags
// and the en-passant state follow, the side to move changes. Castle and Taking2 are cleared.
void PlayMove(const Move& move, int promotionKind);

// Positions met along random games from each start position: `count` in all, taken every few
// half-moves. Moves are chosen with a lean toward pawn double steps and promotions, so that
// en-passant targets and new pieces turn up.
std::vector<EngineSnapshot> RandomGamePositions(const std::vector<const char*>& starts, int count,
                                                unsigned seed);

// Random piece placements with random castling flags and en-passant states: not all of them
// reachable in a game, some without kings or with pawns on the last rows.
std::vector<EngineSnapshot> RandomPlacements(int count, unsigned seed);

}  // namespace tavlorex::test
