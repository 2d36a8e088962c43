// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PositionKey.h"

#include <algorithm>

#include "engine/kestrune.h"
#include "formats/CastlingTable.h"

namespace {

// The generators' scratch, which a legality probe overwrites.
class ScratchGuard {
public:
    // Saves the scratch on construction and puts it back on destruction, so a probe needs only a
    // guard declared before it.
    ScratchGuard()
        : checkingFields_(How_Many_Checking_Fields), taking2_(Taking2), isItQueen_(IsItQueen),
          canIClear_(Can_I_Clear) {
        std::copy(std::begin(Array_Move_Figure), std::end(Array_Move_Figure), targets_);
        std::copy(std::begin(Castle), std::end(Castle), castle_);
        std::copy(std::begin(Fight), std::end(Fight), fight_);
    }
    ~ScratchGuard() {
        std::copy(std::begin(targets_), std::end(targets_), Array_Move_Figure);
        std::copy(std::begin(castle_), std::end(castle_), Castle);
        std::copy(std::begin(fight_), std::end(fight_), Fight);
        How_Many_Checking_Fields = checkingFields_;
        Taking2 = taking2_;
        IsItQueen = isItQueen_;
        Can_I_Clear = canIClear_;
    }
    // A copy would write the saved values back a second time, perhaps over newer ones.
    ScratchGuard(const ScratchGuard&) = delete;
    ScratchGuard& operator=(const ScratchGuard&) = delete;

private:
    // The sizes must match the engine's arrays: the constructor copies each of those whole, and
    // std::copy checks no bounds.
    int targets_[29];
    int castle_[4];
    int fight_[64];
    int checkingFields_, taking2_, isItQueen_, canIClear_;
};

// Castling k stays allowed while its king and rook stand at home and neither has moved.
bool CastlingAllowed(int k) {
    // Castlings come in pairs per king, so k / 2 picks the king's flag. A king's code is its
    // rook's plus 4: 7 and 11 for White, 8 and 12 for Black.
    const CastlingSquares& c = kCastlings[k];
    return King_Flag[k / 2] == -1 && Rook_Flag[k] == -1 &&
           Chess_Board[c.kingFrom] == c.rookCode + 4 && Chess_Board[c.rookFrom] == c.rookCode;
}

// The en-passant target when a pawn of the side to move can legally take there.
int LegalEnPassantTarget() {
    if (Taking1 < 0 || Taking1 > 63) return -1;
    const int ownPawn = BlackOrWhite == 1 ? 1 : 2;
    // Lives until either return below, so the engine is restored whether or not a capture is
    // found.
    ScratchGuard guard;
    // Entries off the board are skipped before they index Chess_Board. One legal capture is
    // enough, whichever pawn makes it.
    for (int from : AtakFields)
        if (from >= 0 && from < 64 && Chess_Board[from] == ownPawn &&
            StepCorrect(from, Taking1) == 1)
            return Taking1;
    return -1;
}

}  // namespace

// A target that no pawn can legally take gives -1, so such a position equals the same one reached
// without a double step.
PositionKey CurrentPositionKey() {
    PositionKey key;
    for (int square = 0; square < 64; ++square)
        key.board[square] = static_cast<std::int8_t>(Chess_Board[square]);
    key.sideToMove = static_cast<std::int8_t>(BlackOrWhite);
    // With castlings 0 and 3 allowed the mask is 1 + 8 = 9.
    for (int k = 0; k < 4; ++k)
        if (CastlingAllowed(k)) key.castling |= static_cast<std::uint8_t>(1u << k);
    key.enPassant = static_cast<std::int8_t>(LegalEnPassantTarget());
    return key;
}
