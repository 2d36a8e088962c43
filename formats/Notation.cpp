// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/Notation.h"

#include "formats/GameStatus.h"
#include "formats/MoveKind.h"
#include "formats/PieceKind.h"
#include "formats/SquareName.h"

// Builds the move-list text of a half-move from plain values, without consulting a board. MoveText
// joins the start from MoveTextStart, a suffix and the mark from StatusMark.
std::string PieceLetter(int code) {
    static const char* const letters[] = {"", "", "С", "К", "Л", "Ф", "Кр"};
    if (code < 1 || code > 12) return "";
    return letters[KindOf(code)];
}

std::string StatusMark(int status) {
    if (status == StatusCheck) return "+";
    if (status == StatusCheckmate) return "x";
    return "";
}

std::string MoveTextStart(int from, int to, int kind, int captured, int piece) {
    if (kind == ShortCastling) return "O - O";
    if (kind == LongCastling) return "O - O - O";
    // For a promotion MoveText passes the new piece, whose letter belongs after the squares, so a
    // blank stands in front.
    const std::string prefix = kind == PromotionMove ? " " : PieceLetter(piece);
    const std::string separator = captured != -1 ? ":" : "-";
    return prefix + SquareName(from) + separator + SquareName(to);
}

std::string MoveText(int from, int to, int kind, int status, int captured, int pieceOnTarget) {
    const std::string start = MoveTextStart(from, to, kind, captured, pieceOnTarget);
    const std::string mark = StatusMark(status);
    if (kind == ShortCastling || kind == LongCastling) return start + mark;
    // A knight promotion with capture and mate gives " d7:c8Кx"; an ordinary queen move gives
    // "Фh5:f7 x", with a blank in the letter's place.
    const std::string suffix = kind == PromotionMove ? PieceLetter(pieceOnTarget) : " ";
    return start + suffix + mark;
}

std::string MoveNumberText(int number, bool white) {
    return std::to_string(number) + (white ? ". " : ". ... ");
}
