// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/LegalMoves.h"

#include "engine/kestrune.h"
#include "formats/EnginePosition.h"
#include "formats/EngineStateScope.h"

// Answers questions about the rules by loading the position into the engine and reading its shared
// arrays. LegalMoves and IsInCheck each open an EngineStateScope before PlaceInEngine;
// PositionStatus combines the two and so loads the position twice.
std::vector<ChessMove> LegalMoves(const ChessPosition& position) {
    EngineStateScope scope;
    PlaceInEngine(position);
    std::vector<ChessMove> moves;
    for (int from = 0; from < 64; ++from) {
        const PieceGenerator generator = CheckCorrect(from);
        if (!generator) continue;
        ClearOurArray();
        if (InitOurArray(generator, from) == 0) continue;
        const int code = Chess_Board[from];
        for (int slot = 0; slot < How_Many_Checking_Fields; ++slot) {
            const int to = Array_Move_Figure[slot];
            if (to < 0 || to > 63) continue;
            // Codes 1 and 2 are the pawns. Both end rows can be tested for either colour, since a
            // pawn never moves back to its own.
            const bool promotes = (code == 1 || code == 2) && (to / 8 == 0 || to / 8 == 7);
            if (!promotes) {
                moves.push_back({from, to, kNoPromotion});
                continue;
            }
            for (int piece = 0; piece < 4; ++piece) moves.push_back({from, to, piece});
        }
    }
    return moves;
}

bool IsInCheck(const ChessPosition& position, int side) {
    EngineStateScope scope;
    PlaceInEngine(position);
    return HaveYouCheck(side) == 1;
}

int PositionStatus(const ChessPosition& position) {
    const int check = IsInCheck(position, position.sideToMove) ? 1 : 0;
    // Check without a legal move gives 1 + 2 = 3, mate; no check and no move gives 2, stalemate.
    return check + (LegalMoves(position).empty() ? 2 : 0);
}
