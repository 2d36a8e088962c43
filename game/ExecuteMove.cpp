// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ExecuteMove.h"

#include "engine/kestrune.h"
#include "game/CPromotionDlg.h"
#include "formats/CastlingTable.h"
#include "formats/MoveKind.h"
#include "formats/PieceGenerators.h"
#include "game/PromotionChoice.h"
#include "game/RecordMove.h"
#include "settings/OptionIndex.h"

namespace {

// The piece a pawn of side s becomes: the computer always takes a queen; a person gets the
// piece a typed move names, or is asked when the settings say so, otherwise gets the default
// piece of the side.
int ChoosePromotionPiece(int s) {
    if (Computer == 1 && BW == s) return 3;
    if (TypedPromotion != kNoPromotion) return TypedPromotion;
    if (Opt[s == 1 ? AskPromotionWhite : AskPromotionBlack] != 0) {
        RunPromotionDialog(s);
        return PromotionChoice;
    }
    return Opt[s == 1 ? PromotionPieceWhite : PromotionPieceBlack];
}

void UpdateKingAndRookFlags(int from, int to, int n) {
    for (int j = 0; j < 4; ++j) {
        const CornerRook& corner = kCornerRooks[j];
        int& kingFlag = King_Flag[corner.kingFlag];
        if (from == corner.home && Chess_Board[to] == corner.rookCode && Rook_Flag[j] == -1)
            Rook_Flag[j] = n;
        else if (from == corner.kingHome && Chess_Board[to] == corner.kingCode && kingFlag == -1)
            kingFlag = n;
        else if (to == corner.home && Rook_Flag[j] == -1)
            Rook_Flag[j] =
                n;  // whatever arrives there, the rook of that corner has lost its castling
    }
}

// Moves the rook of a castling the king has just made; returns the kind, or OrdinaryMove.
int MoveCastlingRook(int from, int to, int n) {
    for (int k = 0; k < 4; ++k) {
        const CastlingSquares& c = kCastlings[k];
        const int kingCode = c.rookCode + 4;
        // The offer flag can outlive the position that offered it, so only a king moving from its
        // home to the castling square castles.
        if (Castle[k] != 1 || from != c.kingFrom || to != c.kingTo || Chess_Board[to] != kingCode)
            continue;
        Chess_Board[c.rookFrom] = 0;
        OBJ[c.rookFrom] = nullptr;
        Chess_Board[c.rookTo] = c.rookCode;
        OBJ[c.rookTo] = GetRook;
        Rook_Flag[k] = n;
        King_Flag[k / 2] = n;
        Castle[k] = 0;
        return c.kind;
    }
    return OrdinaryMove;
}

}  // namespace

PlayedMove ExecuteMove(int from, int to, int promotion) {
    const int n = How_Many_Steps;
    const int s = BlackOrWhite;
    const int taken = Chess_Board[to];
    int kind = OrdinaryMove;
    int captured = taken != 0 ? taken : -1;

    CommonRemove(from, to);

    const int moved = Chess_Board[to];
    const int row = to / 8;
    if ((moved == 1 || moved == 2) && (row == 0 || row == 7)) {
        PromotionChoice = promotion >= 0 && promotion <= 3 ? promotion : ChoosePromotionPiece(s);
        kind = PromotionMove;
        Chess_Board[to] = moved + 2 + 2 * PromotionChoice;
        OBJ[to] = GeneratorForCode(Chess_Board[to]);
    }

    UpdateKingAndRookFlags(from, to, n);
    if (const int castling = MoveCastlingRook(from, to, n); castling != OrdinaryMove)
        kind = castling;

    if (s == 1)
        TakingInPass(1, 6, 4, 2, to, from, +1);
    else
        TakingInPass(2, 1, 3, 1, to, from, -1);

    // En passant: the mover's pawn steps diagonally onto the empty square last offered; the pawn
    // taken stands behind it as the mover sees it. The last offer can be stale after a move was
    // taken back, so a straight step onto that square takes nothing.
    const bool diagonal = from % 8 != to % 8;
    if (to == Taking2 && Chess_Board[to] == 2 - s && taken == 0 && diagonal) {
        const int behind = Taking2 + (s == 1 ? 8 : -8);
        Chess_Board[behind] = 0;
        OBJ[behind] = nullptr;
        kind = EnPassantCapture;
        captured = s + 1;
    }
    Taking2 = -1;

    Check = HaveYouCheck(s == 1 ? 0 : 1) + HaveYouStale();
    RecordMove(from, to, n, kind, Check, captured);
    How_Many_Steps = n + 1;
    return {from, to, kind, captured, Check};
}
