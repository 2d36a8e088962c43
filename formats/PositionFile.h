// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The position file .chp of a saved game: the engine state of the game in progress as
// decimal text. A first line "%d %d %d %d %d\n" (half-moves, side to move, selection phase,
// target count, selected square), then 111 numbers each followed by one blank: the board, the
// target list, the rook flags paired with the castling offers, the king flags paired with the
// en-passant attack squares, the en-passant target with the one last offered, the en-passant
// history and the game status.
#include <optional>
#include <string>

#include "formats/SavedPosition.h"

std::string FormatPositionFile(const SavedPosition& position);

// Reads a .chp text. Refuses (nullopt) a text with fewer than 116 numbers, a token that is not
// a decimal int, or a value no game can hold: a piece code outside 0..12, a square outside the
// board (-1 for none), a count or flag out of range, a selection without a selected square.
// Whatever follows the 116th number is not read.
std::optional<SavedPosition> ParsePositionFile(const std::string& text);

// The first number of a .chp text, the half-move count, or nullopt when there is none.
std::optional<int> ReadHalfMoveCount(const std::string& text);
