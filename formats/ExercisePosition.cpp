// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ExercisePosition.h"

#include <algorithm>

#include "engine/kestrune.h"
#include "formats/CastlingTable.h"
#include "formats/PieceGenerators.h"

namespace {

// Sets up exercise positions directly in the engine's global state, then tests, plays and lists
// moves there and reports check, mate or stalemate. SetUpExercisePosition must come first; the
// other functions work on whatever the globals hold, so a game in progress has to be kept by the
// caller. Each square's generator in OBJ must match its code in Chess_Board, which is why pieces
// are placed through PutPiece. The engine's target list is shared too and is cleared around its
// uses.
void PutPiece(int square, int code) {
    Chess_Board[square] = code;
    OBJ[square] = GeneratorForCode(code);
}

bool IsPawn(int code) { return code == 1 || code == 2; }
// Colour need not be asked: a pawn moves only forward, so it can reach just one of the two end
// rows.
bool ReachesLastRank(int code, int to) { return IsPawn(code) && (to / 8 == 0 || to / 8 == 7); }

// Stands for the double step that made `target` the en-passant target.
void RestoreDoubleStep(int target) {
    // Row 2 is passed by a Black pawn and row 5 by a White one. Target 20 stands for the step from
    // 12 to 28; a target in another row restores nothing.
    if (target / 8 == 2)
        TakingInPass(2, 1, 3, 1, target + 8, target - 8, -1);
    else if (target / 8 == 5)
        TakingInPass(1, 6, 4, 2, target - 8, target + 8, +1);
}

}  // namespace

void SetUpExercisePosition(const std::vector<DiagramPiece>& pieces, int side, int castling,
                           int enPassant) {
    for (int square = 0; square < 64; ++square) PutPiece(square, 0);
    for (const DiagramPiece& piece : pieces) PutPiece(piece.square, piece.code);
    // Rook_Flag follows h1, a1, h8, a8, as the rights' bits do.
    for (int j = 0; j < 4; ++j) Rook_Flag[j] = castling & (1 << j) ? -1 : 0;
    // Bits 1 and 2 are White's rights, 4 and 8 Black's. A castling of 6 leaves both kings unmoved,
    // with only the a1 and h8 rooks keeping their flags at -1.
    King_Flag[0] = castling & 3 ? -1 : 0;
    King_Flag[1] = castling & 12 ? -1 : 0;
    std::fill(std::begin(Castle), std::end(Castle), 0);
    Taking1 = Taking2 = -1;
    AtakFields[0] = AtakFields[1] = -1;
    if (enPassant >= 0) RestoreDoubleStep(enPassant);
    BlackOrWhite = side;
    ClearOurArray();
}

int CastlingRightsNow() {
    int rights = 0;
    for (int j = 0; j < 4; ++j) {
        const CornerRook& corner = kCornerRooks[j];
        if (Rook_Flag[j] == -1 && King_Flag[corner.kingFlag] == -1 &&
            Chess_Board[corner.home] == corner.rookCode &&
            Chess_Board[corner.kingHome] == corner.kingCode)
            rights |= 1 << j;
    }
    return rights;
}

int EnPassantTargetNow() { return Taking1; }

bool IsLegalExerciseMove(const ExerciseMove& move) {
    if (move.from < 0 || move.from > 63 || move.to < 0 || move.to > 63) return false;
    // A promotion piece must be named exactly when a pawn reaches an end row; a missing one and a
    // superfluous one are both refused.
    if (ReachesLastRank(Chess_Board[move.from], move.to) != (move.promotion != 0)) return false;
    ClearOurArray();
    const bool legal = StepCorrect(move.from, move.to) == 1;
    ClearOurArray();
    return legal;
}

void PlayExerciseMove(const ExerciseMove& move) {
    // The side, the piece and the en-passant test are taken now, because they describe the board
    // before CommonRemove changes it.
    const int side = BlackOrWhite;
    const int code = Chess_Board[move.from];
    const bool enPassant =
        IsPawn(code) && move.from % 8 != move.to % 8 && Chess_Board[move.to] == 0;

    // A corner as the target counts as well, so capturing a rook at home ends that castling right
    // just as moving it does.
    for (int j = 0; j < 4; ++j) {
        const CornerRook& corner = kCornerRooks[j];
        if (move.from == corner.home || move.to == corner.home) Rook_Flag[j] = 0;
        if (move.from == corner.kingHome && code == corner.kingCode) King_Flag[corner.kingFlag] = 0;
    }
    CommonRemove(move.from, move.to);
    // The king's code is its rook's plus 4 (7 and 11, 8 and 12). For 60 to 62 the king has already
    // moved, and the rook follows from 63 to 61.
    for (const CastlingSquares& castling : kCastlings)
        if (code == castling.rookCode + 4 && move.from == castling.kingFrom &&
            move.to == castling.kingTo)
            CommonRemove(castling.rookFrom, castling.rookTo);
    std::fill(std::begin(Castle), std::end(Castle), 0);
    // The captured pawn is not on the target square but one row behind it: White taking on 20
    // clears 28.
    if (enPassant) PutPiece(move.to + (side ? 8 : -8), 0);
    // Codes go in pairs, odd for White: a queen, kind 5, becomes 9 for White and 10 for Black.
    if (move.promotion) PutPiece(move.to, 2 * move.promotion - side);
    if (side)
        TakingInPass(1, 6, 4, 2, move.to, move.from, 1);
    else
        TakingInPass(2, 1, 3, 1, move.to, move.from, -1);
    Taking2 = -1;
    BlackOrWhite = 1 - side;
    ClearOurArray();
}

PositionStatus StatusNow() {
    const int side = BlackOrWhite;
    const bool check = HaveYouCheck(side) == 1;
    BlackOrWhite = 1 - side;  // HaveYouStale asks about the side that is not BlackOrWhite
    const bool noMove = HaveYouStale() == 2;
    // The side to move is put back before returning, so asking for the status does not change
    // whose turn it is.
    BlackOrWhite = side;
    if (noMove) return check ? PositionStatus::Mate : PositionStatus::Stalemate;
    return check ? PositionStatus::Check : PositionStatus::Normal;
}

std::vector<ExerciseMove> LegalMovesNow() {
    std::vector<ExerciseMove> moves;
    for (int from = 0; from < 64; ++from) {
        // The empty square needs its own test, since 0 is even and would otherwise count as a
        // Black piece.
        if (Chess_Board[from] == 0 || Chess_Board[from] % 2 != BlackOrWhite) continue;
        ClearOurArray();
        InitOurArray(OBJ[from], from);
        std::vector<int> targets;
        for (int slot = 0; slot < How_Many_Checking_Fields; ++slot)
            if (Array_Move_Figure[slot] != -1) targets.push_back(Array_Move_Figure[slot]);
        for (int to : targets) {
            if (!ReachesLastRank(Chess_Board[from], to)) {
                moves.push_back({from, to, 0});
                continue;
            }
            // A pawn reaching the end row yields four moves to the same square, one for each of
            // the kinds bishop to queen.
            for (int kind = 2; kind <= 5; ++kind) moves.push_back({from, to, kind});
        }
    }
    ClearOurArray();
    return moves;
}
