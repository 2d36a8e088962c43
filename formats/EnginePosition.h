// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A ChessPosition in the engine's exported state and back.

#include "formats/ChessPosition.h"

// The half-move number a king or rook flag holds for a castling right lost before the game
// began (also where king or rook stand elsewhere): a value no half-move number reaches, so that
// neither a move nor taking one back turns it into a right.
inline constexpr int kMovedBeforeTheGame = 99999;

// Sets the engine state as a game starting from the position holds it: board and generators,
// side to move, king and rook flags from the castling rights, the en-passant target with its
// attack squares (kept, like TakingInPass does, only when an enemy pawn stands beside the pawn
// that moved), no selection, no half-move made, status 0. BW, Computer and the settings stay.
void PlaceInEngine(const ChessPosition& position);

// The engine's position: castling rights where king and rook never moved and stand at home,
// the en-passant target Taking1. The clocks are left at 0 and 1.
ChessPosition PositionFromEngine();
