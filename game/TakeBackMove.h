// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Taking half-moves back from their record lines (the command "Последний ход" is
// game/TakeBackCommand).
#include <string>
#include <vector>

// Takes back the last half-move from its record line: the piece goes home, a promoted piece
// becomes a pawn again, a castling rook returns, a piece taken (en passant too) comes back, the
// flags that half-move set are cleared, the en-passant state is that before the half-move, and
// the move list loses that half-move. Returns false, changing nothing, when there is none or
// its record line does not read.
bool TakeBackHalfMove();

// The same for the engine state alone, the move list untouched.
bool TakeBackPosition();
// The same with the record lines of another game (entry k for the half-move made when
// How_Many_Steps was k): the game's own records stay as they are.
bool TakeBackPosition(const std::vector<std::string>& records);

// Drops a selected start square and its targets.
void CancelSelection();
