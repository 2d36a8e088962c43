// SPDX-License-Identifier: GPL-3.0-or-later
// The target list and the one board primitive shared by every caller.
#include "engine/Squares.h"
#include "engine/kestrune.h"

using namespace kestrune;

extern "C" {

// Keeps the shared target list and the paired board arrays: a caller empties the list, runs a
// generator and then asks whether a slot was filled, and relocation moves code and generator
// together.
int ClearOurArray(void) {
    for (int& slot : Array_Move_Figure) slot = -1;
    return -1;
}

int HaveYouSteps(int count, int start) {
    // Both ends are clamped to the 29 slots; a start at or past count gives 0.
    if (count > TargetSlots) count = TargetSlots;
    for (int i = start < 0 ? 0 : start; i < count; ++i)
        if (Array_Move_Figure[i] != -1) return 1;
    return 0;
}

PieceGenerator CheckCorrect(int square) {
    if (!isSquare(square) || Chess_Board[square] == 0) return nullptr;
    if (colourOf(Chess_Board[square]) != BlackOrWhite) return nullptr;
    return OBJ[square];
}

void CommonRemove(int from, int to) {
    if (!isSquare(from) || !isSquare(to)) return;
    Chess_Board[to] = Chess_Board[from];
    Chess_Board[from] = 0;
    OBJ[to] = OBJ[from];
    OBJ[from] = nullptr;
}

}  // extern "C"
