// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PositionProblem.h"

#include "formats/LegalMoves.h"
#include "formats/SquareName.h"

namespace {

// The genitive fits all the sentences below: after "У", "Король" and "ход".
const char* SideName(int side) { return side == 1 ? "белых" : "черных"; }

std::string PieceCountProblem(const ChessPosition& p) {
    // Both arrays are indexed by code % 2, which equals the side number: 1 White, 0 Black.
    int kings[2] = {0, 0}, pieces[2] = {0, 0};
    for (int square = 0; square < 64; ++square) {
        const int code = p.board[square];
        if (code == 0) continue;
        ++pieces[code % 2];
        if (code == 11 || code == 12) ++kings[code % 2];
        // Row 0 is the 8th rank and row 7 the 1st, since square 0 is a8.
        const int row = square / 8;
        if ((code == 1 || code == 2) && (row == 0 || row == 7))
            return "Пешка на " + SquareName(square) +
                   ": пешки не могут стоять на первой и последней горизонтали.";
    }
    // White is examined first, so when both sides are wrong the message speaks of White.
    for (int side : {1, 0}) {
        if (kings[side] != 1)
            return std::string("У ") + SideName(side) +
                   " должен быть ровно один король, а на доске их " + std::to_string(kings[side]) +
                   ".";
        if (pieces[side] > 16)
            return std::string("У ") + SideName(side) + " " + std::to_string(pieces[side]) +
                   " фигур, больше 16 быть не может.";
    }
    return "";
}

std::string CastlingProblem(const ChessPosition& p) {
    struct Home {
        int king, kingCode, rook, rookCode;
        const char* name;
    };
    // The entries stand in the order of p.castling. Squares 60, 63 and 56 are e1, h1 and a1; 4, 7
    // and 0 are e8, h8 and a8.
    static const Home homes[4] = {{60, 11, 63, 7, "короткая рокировка белых"},
                                  {60, 11, 56, 7, "длинная рокировка белых"},
                                  {4, 12, 7, 8, "короткая рокировка черных"},
                                  {4, 12, 0, 8, "длинная рокировка черных"}};
    for (int k = 0; k < 4; ++k) {
        const Home& h = homes[k];
        if (p.castling[k] && (p.board[h.king] != h.kingCode || p.board[h.rook] != h.rookCode))
            return std::string("Невозможна ") + h.name +
                   ": король и ладья должны стоять на своих начальных полях.";
    }
    return "";
}

}  // namespace

std::string EnPassantProblem(const ChessPosition& p) {
    if (p.enPassant == -1) return "";
    const int e = p.enPassant;
    // The square passed over lies on the 6th rank when White is to move, on the 3rd for Black;
    // the pawn stands in front of it, the square it came from is empty again.
    const bool white = p.sideToMove == 1;
    // Example with White to move: e = 20 (e6) puts the black pawn on 28 (e5) and its start on 12
    // (e7).
    const int pawn = e + (white ? 8 : -8);
    const int start = e + (white ? -8 : 8);
    const std::string refusal =
        "Взятие на проходе на поле " + (e >= 0 && e < 64 ? SquareName(e) : "?") + " невозможно: ";
    // This must precede the board reads below: once e is in row 2 or 5, both pawn and start are on
    // the board. For row 2 they fall in 24..31 and 8..15.
    if (e < 0 || e > 63 || e / 8 != (white ? 2 : 5))
        return refusal + (white ? "при ходе белых оно бывает только на 6-й горизонтали."
                                : "при ходе черных оно бывает только на 3-й горизонтали.");
    if (p.board[pawn] != (white ? 2 : 1) || p.board[e] != 0 || p.board[start] != 0)
        return refusal + "нет " + (white ? "черной" : "белой") + " пешки, только что " +
               "прошедшей через это поле с " + SquareName(start) + " на " + SquareName(pawn) + ".";
    return "";
}

std::string PositionProblem(const ChessPosition& p) {
    if (p.sideToMove != 0 && p.sideToMove != 1) return "Неизвестно, чей ход.";
    // The codes are checked before PieceCountProblem, which uses code % 2 as an index; a code of
    // -1 would give index -1.
    for (int code : p.board)
        if (code < 0 || code > 12) return "На доске неизвестная фигура.";
    // The counts come before the check test, so IsInCheck is asked only about a board with exactly
    // one king a side.
    if (std::string problem = PieceCountProblem(p); !problem.empty()) return problem;
    const int other = p.sideToMove == 1 ? 0 : 1;
    // The side not to move has just moved, and a legal move cannot leave its own king attacked.
    if (IsInCheck(p, other))
        return std::string("Король ") + SideName(other) + " под шахом, а ход " +
               SideName(p.sideToMove) + ": такой позиции не бывает.";
    if (std::string problem = CastlingProblem(p); !problem.empty()) return problem;
    return EnPassantProblem(p);
}
