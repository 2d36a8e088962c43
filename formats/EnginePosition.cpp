// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/EnginePosition.h"

#include "engine/kestrune.h"
#include "formats/GameStatus.h"

namespace {

// Copies a ChessPosition into the engine's global state and reads one back from it. Both
// directions use kHomes to match a castling right to its king and rook squares, codes and flags,
// where -1 means not moved. Setting up overwrites the board, flags, en-passant data, selection and
// counters together, so that nothing of an earlier game remains. Reading back changes no engine
// state.
PieceGenerator GeneratorOf(int code) {
    static const PieceGenerator byKind[] = {GetPawn, GetBishop, GetKnight,
                                            GetRook, GetQueen,  GetKing};
    return code >= 1 && code <= 12 ? byKind[(code - 1) / 2] : nullptr;
}

// Castling right k: the king's home and code, the rook's home and code, the index of its flags.
struct CastlingHome {
    int kingHome, kingCode, rookHome, rookCode, kingFlag, rookFlag;
};
constexpr CastlingHome kHomes[4] = {
    {60, 11, 63, 7, 0, 0},  // White short: rook h1
    {60, 11, 56, 7, 0, 1},  // White long: rook a1
    {4, 12, 7, 8, 1, 2},    // Black short: rook h8
    {4, 12, 0, 8, 1, 3},    // Black long: rook a8
};

}  // namespace

void PlaceInEngine(const ChessPosition& p) {
    for (int i = 0; i < 64; ++i) {
        Chess_Board[i] = p.board[i];
        OBJ[i] = GeneratorOf(p.board[i]);
    }
    BlackOrWhite = p.sideToMove;
    // One remaining right is enough to keep the king unmoved; the rook flags tell the two sides
    // apart. With White long alone, King_Flag[0] and Rook_Flag[1] are -1 and Rook_Flag[0] is
    // kMovedBeforeTheGame.
    King_Flag[0] = p.castling[WhiteShort] || p.castling[WhiteLong] ? -1 : kMovedBeforeTheGame;
    King_Flag[1] = p.castling[BlackShort] || p.castling[BlackLong] ? -1 : kMovedBeforeTheGame;
    for (int k = 0; k < 4; ++k)
        Rook_Flag[kHomes[k].rookFlag] = p.castling[k] ? -1 : kMovedBeforeTheGame;

    Taking1 = AtakFields[0] = AtakFields[1] = -1;
    // The pawn that moved stands one row beyond its target: target 20 with White to move gives
    // pawn 28, with neighbours 27 and 29.
    const int pawn = p.enPassant + (p.sideToMove == 1 ? 8 : -8);
    if (p.enPassant >= 0 && p.enPassant < 64 && pawn >= 0 && pawn < 64) {
        const int enemyPawn = p.sideToMove == 1 ? 1 : 2;
        // The column tests keep a neighbour from wrapping round the board's edge into another row.
        const int left = pawn % 8 > 0 ? pawn - 1 : -1;
        const int right = pawn % 8 < 7 ? pawn + 1 : -1;
        if ((left != -1 && Chess_Board[left] == enemyPawn) ||
            (right != -1 && Chess_Board[right] == enemyPawn)) {
            Taking1 = p.enPassant;
            AtakFields[0] = left;
            AtakFields[1] = right;
        }
    }
    TempCanP[0] = Taking1;
    TempCanP[1] = TempCanP[2] = -1;

    for (int& offer : Castle) offer = 0;
    Taking2 = -1;
    Check = StatusInPlay;
    How_Many_Steps = 0;
    GDT = 64;
    START = -2;
    FINISH = -21;
    NumbHfStep = 0;
    IsItQueen = 0;
    Can_I_Clear = 0;
    for (int& square : Fight) square = -1;
    ClearOurArray();
    How_Many_Checking_Fields = 0;
}

ChessPosition PositionFromEngine() {
    ChessPosition p;
    for (int i = 0; i < 64; ++i) p.board[i] = Chess_Board[i];
    p.sideToMove = BlackOrWhite == 1 ? 1 : 0;
    for (int k = 0; k < 4; ++k) {
        const CastlingHome& h = kHomes[k];
        // Flags alone do not suffice: king and rook must also stand on their home squares, so a -1
        // flag beside an empty corner yields no right.
        p.castling[k] = King_Flag[h.kingFlag] == -1 && Rook_Flag[h.rookFlag] == -1 &&
                        Chess_Board[h.kingHome] == h.kingCode &&
                        Chess_Board[h.rookHome] == h.rookCode;
    }
    p.enPassant = Taking1 >= 0 && Taking1 < 64 ? Taking1 : -1;
    return p;
}
