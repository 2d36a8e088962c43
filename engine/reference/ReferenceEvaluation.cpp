// SPDX-License-Identifier: GPL-3.0-or-later
// Static evaluation written the plain way: a value per piece (material and placement) plus its
// legal mobility, each target judged by StepCorrect on the live engine state.
#include "engine/PieceValues.h"
#include "engine/Squares.h"
#include "engine/kestrune.h"
#include "engine/reference/ReferenceSearch.h"

namespace kestrune::reference {

int GetPositionRating(void) {
    const int side = BlackOrWhite;
    Can_I_Clear = 1;
    int sum = 0;
    for (int square = 0; square < BoardSize; ++square) {
        const int code = Chess_Board[square];
        if (OBJ[square] == nullptr || code == 0) continue;
        int value = placementValue(code, square, How_Many_Steps);
        BlackOrWhite = colourOf(code);
        for (int target = 0; target < BoardSize; ++target)
            if (StepCorrect(square, target) == 1) value += Chess_Board[target] == 0 ? 5 : 1;
        BlackOrWhite = side;
        sum += colourOf(code) == side ? value : -value;
    }
    ++How_Positions;
    Can_I_Clear = 0;
    return sum;
}

}  // namespace kestrune::reference
