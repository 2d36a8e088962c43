// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of pieces as the engine's piece codes give them: a piece's code (1..12, odd for
// White) is of kind (code + 1) / 2; an empty square (0) is of kind 0.

enum PieceKind { Pawn = 1, Bishop = 2, Knight = 3, Rook = 4, Queen = 5, King = 6 };

constexpr int KindOf(int code) { return (code + 1) / 2; }
