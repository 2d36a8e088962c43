// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/San.h"

#include <vector>

#include "formats/GameStatus.h"
#include "formats/LegalMoves.h"
#include "formats/PieceKind.h"
#include "formats/SquareName.h"

namespace {

// The pawn's entry is not used, because WriteSan writes pawn moves without a letter.
constexpr char kPieceLetters[] = {'?', '?', 'B', 'N', 'R', 'Q', 'K'};  // by kind 1..6

std::string Disambiguation(const ChessPosition& before, const ChessMove& move) {
    const int code = before.board[move.from];
    bool rival = false, sameFile = false, sameRank = false;
    // Going through legal moves means that a pinned piece which could otherwise reach the square
    // does not count as a rival. Comparing codes compares kind and colour at once.
    for (const ChessMove& other : LegalMoves(before)) {
        if (other.to != move.to || other.from == move.from || before.board[other.from] != code)
            continue;
        rival = true;
        sameFile |= other.from % 8 == move.from % 8;
        sameRank |= other.from / 8 == move.from / 8;
    }
    const std::string from = SquareName(move.from);
    if (!rival) return "";
    // A rival on another file leaves the file letter enough. Knights on g1 and g5 share the file,
    // so the rank is used: "N5f3". A queen on h4 with others on e4 and h1 needs both.
    if (!sameFile) return from.substr(0, 1);
    if (!sameRank) return from.substr(1, 1);
    return from;
}

}  // namespace

char PromotionLetter(int promotion) {
    static constexpr char letters[] = {'B', 'N', 'R', 'Q'};
    return promotion >= 0 && promotion < 4 ? letters[promotion] : '?';
}

std::string WriteSan(const ChessPosition& before, const ChessMove& move, int status) {
    const int code = before.board[move.from];
    const int kind = KindOf(code);
    const std::string mark = status == StatusCheckmate ? "#" : status == StatusCheck ? "+" : "";
    const int files = move.to % 8 - move.from % 8;
    // An ordinary king step changes the file by at most one, so two files mean castling: e1 to g1
    // is +2, e1 to c1 is -2.
    if (kind == 6 && (files == 2 || files == -2)) return (files > 0 ? "O-O" : "O-O-O") + mark;

    // The en-passant target is empty, so the board alone would not show this capture. The file
    // test keeps a straight push to that square from counting as one.
    const bool enPassant = kind == 1 && move.to == before.enPassant && files != 0;
    const bool capture = before.board[move.to] != 0 || enPassant;
    std::string san;
    if (kind == 1) {
        if (capture) san = SquareName(move.from).substr(0, 1) + "x";
        san += SquareName(move.to);
        if (move.promotion != kNoPromotion)
            san += std::string("=") + PromotionLetter(move.promotion);
    } else {
        san = kPieceLetters[kind] + Disambiguation(before, move) + (capture ? "x" : "") +
              SquareName(move.to);
    }
    return san + mark;
}
