// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chess notation of the move list: Cyrillic piece letters, "-" or ":" between the squares,
// "+" for check and "x" for mate, castlings as "O - O" and "O - O - O".
#include <string>

// Letter of the piece with this code: "" for a pawn, "С", "К", "Л", "Ф", "Кр"; "" for 0.
std::string PieceLetter(int code);

// Mark of a game status after a half-move: "+" check, "x" mate, "" otherwise.
std::string StatusMark(int status);

// The move text up to the target square: the castling, or the prefix (the letter of `piece`, a
// blank for a promotion), the start square, "-" or ":" and the target square.
std::string MoveTextStart(int from, int to, int kind, int captured, int piece);

// Move text of one half-move. pieceOnTarget is the code standing on `to` after the move
// (for a promotion: the new piece); captured is -1 when nothing was taken.
std::string MoveText(int from, int to, int kind, int status, int captured, int pieceOnTarget);

// Text that opens the move-list entry of move `number`: "N. " before White's half-move, "N. ... "
// before Black's when the entry has no White's half-move.
std::string MoveNumberText(int number, bool white);
