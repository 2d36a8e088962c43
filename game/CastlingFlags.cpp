// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CastlingFlags.h"

#include "engine/kestrune.h"
#include "formats/CastlingTable.h"

// Ties the castling flags to the board: one function derives each flag from the home squares, the
// other rejects flags the board contradicts, both walking the four corners of kCornerRooks.
void SetFlagsFromHomeSquares() {
    for (int j = 0; j < 4; ++j) {
        const CornerRook& corner = kCornerRooks[j];
        Rook_Flag[j] = Chess_Board[corner.home] == corner.rookCode ? -1 : kMovedBeforeTheGame;
        King_Flag[corner.kingFlag] =
            Chess_Board[corner.kingHome] == corner.kingCode ? -1 : kMovedBeforeTheGame;
    }
}

bool FlagsAgreeWithBoard(const int (&board)[64], const int (&rookFlag)[4],
                         const int (&kingFlag)[2]) {
    for (int j = 0; j < 4; ++j) {
        const CornerRook& corner = kCornerRooks[j];
        // Only -1 is tested: a flag marked as moved passes even with its rook at home, since the
        // rook may have come back.
        if (rookFlag[j] == -1 && board[corner.home] != corner.rookCode) return false;
        if (kingFlag[corner.kingFlag] == -1 && board[corner.kingHome] != corner.kingCode)
            return false;
    }
    return true;
}
