// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the engine's rules say about a position: its legal moves, check, mate and stalemate.
// Each call works on the engine's own state and puts the game in progress back afterwards.

#include <vector>

#include "formats/ChessMove.h"
#include "formats/ChessPosition.h"

// Every legal half-move of the side to move; a pawn reaching the last rank gives one move per
// piece it may become.
std::vector<ChessMove> LegalMoves(const ChessPosition& position);

// Whether the king of `side` is attacked.
bool IsInCheck(const ChessPosition& position, int side);

// The status of the side to move as the engine's Check holds it: 0 play on, 1 check,
// 2 stalemate, 3 mate.
int PositionStatus(const ChessPosition& position);
