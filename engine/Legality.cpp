// SPDX-License-Identifier: GPL-3.0-or-later
// Legality of moves, check and the no-move test, all by trying a move on the live board.
#include "engine/Squares.h"
#include "engine/kestrune.h"

using namespace kestrune;

namespace {

// The square of the pawn that an en-passant capture from -> to takes, or -1 when the move is
// not one: a pawn moving onto the empty en-passant target offered to it, beside an enemy pawn.
int enPassantVictim(int from, int to) {
    if (Taking1 == -1 || to != Taking1 || OBJ[from] != GetPawn) return -1;
    // An edge pawn leaves -1 in one field, which no valid square matches.
    if (from != AtakFields[0] && from != AtakFields[1]) return -1;
    const int mover = Chess_Board[from];
    if (Chess_Board[to] != 0 || rowOf(to) != rowOf(from) + pawnDirection(colourOf(mover)))
        return -1;
    const int colStep = colOf(to) - colOf(from);
    if (colStep != 1 && colStep != -1) return -1;
    // The victim shares the mover's row and the target's column: 28 to 21 takes on 3 * 8 + 5 = 29.
    const int victim = rowOf(from) * 8 + colOf(to);
    if (OBJ[victim] != GetPawn || !isEnemy(Chess_Board[victim], mover)) return -1;
    return victim;
}

// Generators overwrite the shared target list, so this keeps a copy. Nothing is restored
// automatically; each return path has to call restore().
struct SavedTargets {
    int slots[TargetSlots];
    int count;

    SavedTargets() : count(How_Many_Checking_Fields) {
        for (int i = 0; i < TargetSlots; ++i) slots[i] = Array_Move_Figure[i];
    }
    void restore() const {
        for (int i = 0; i < TargetSlots; ++i) Array_Move_Figure[i] = slots[i];
        How_Many_Checking_Fields = count;
    }
};

}  // namespace

extern "C" {

// Plays the move on the live board, runs `test` for the side in BlackOrWhite, then puts everything
// back. With HaveYouCheck as the test, nonzero means the move leaves that side's king attacked.
int StepTesting(int from, int to, PieceGenerator test) {
    if (!isSquare(from) || !isSquare(to) || test == nullptr) return 0;
    const int victim = enPassantVictim(from, to);
    const int victimCode = victim == -1 ? 0 : Chess_Board[victim];
    // The victim stands off the target square, so it is lifted separately; left there, it would
    // hide a line the capture opens onto the king.
    if (victim != -1) {
        Chess_Board[victim] = 0;
        OBJ[victim] = nullptr;
    }
    const int targetCode = Chess_Board[to];
    const PieceGenerator fromGenerator = OBJ[from], toGenerator = OBJ[to];
    CommonRemove(from, to);
    const int result = test(BlackOrWhite);
    CommonRemove(to, from);
    // These writes follow the move back, so that it cannot overwrite the restored captured piece.
    OBJ[from] = fromGenerator;
    OBJ[to] = toGenerator;
    Chess_Board[to] = targetCode;
    if (victim != -1) {
        Chess_Board[victim] = victimCode;
        OBJ[victim] = GetPawn;
    }
    return result;
}

// Runs each enemy generator except the king's and looks for this side's king among the targets.
// Without a king the answer is 0. The caller's target list survives, which lets StepCorrect and
// InitOurArray keep looping over it during trials.
int HaveYouCheck(int side) {
    const SavedTargets saved;
    int king = -1;
    for (int j = 0; j < BoardSize && king == -1; ++j)
        if (OBJ[j] == GetKing && Chess_Board[j] != 0 && colourOf(Chess_Board[j]) == side) king = j;
    if (king == -1) return 0;
    for (int j = 0; j < BoardSize; ++j) {
        const int code = Chess_Board[j];
        if (code == 0 || colourOf(code) == side || OBJ[j] == nullptr || OBJ[j] == GetKing) continue;
        ClearOurArray();
        Can_I_Clear = 1;
        OBJ[j](j);
        Can_I_Clear = 0;
        for (int i = 0; i < How_Many_Checking_Fields && i < TargetSlots; ++i)
            if (Array_Move_Figure[i] == king) {
                saved.restore();
                return 1;
            }
    }
    saved.restore();
    return 0;
}

// Returns 2 when the side opposite BlackOrWhite has no legal move, whether or not it is in check,
// and 0 at the first legal one found.
int HaveYouStale(void) {
    const int mover = BlackOrWhite;
    const int side = mover == 1 ? 0 : 1;
    // StepTesting and GetKing both read the side from here, so it is switched for the search and
    // put back on both exits.
    BlackOrWhite = side;
    for (int j = 0; j < BoardSize; ++j) {
        if (Chess_Board[j] == 0 || colourOf(Chess_Board[j]) != side || OBJ[j] == nullptr) continue;
        ClearOurArray();
        OBJ[j](j);
        const SavedTargets targets;
        for (int i = 0; i < targets.count && i < TargetSlots; ++i)
            if (targets.slots[i] != -1 && StepTesting(j, targets.slots[i], HaveYouCheck) == 0) {
                BlackOrWhite = mover;
                return 0;
            }
    }
    BlackOrWhite = mover;
    return 2;
}

// Accepts a move only if the piece belongs to the side in BlackOrWhite, its generator lists the
// target and the trial leaves no check.
int StepCorrect(int from, int to) {
    if (!isSquare(from) || Chess_Board[from] == 0 || OBJ[from] == nullptr) return 0;
    if (colourOf(Chess_Board[from]) != BlackOrWhite) return 0;
    ClearOurArray();
    OBJ[from](from);
    for (int i = 0; i < How_Many_Checking_Fields && i < TargetSlots; ++i)
        if (Array_Move_Figure[i] == to && StepTesting(from, to, HaveYouCheck) == 0) return 1;
    return 0;
}

// Narrows the generator's targets to legal ones, turning the rest into -1. The list should be
// cleared beforehand, since GetKing, for one, writes only the slots it fills.
int InitOurArray(PieceGenerator generator, int square) {
    if (generator == nullptr) return 0;
    generator(square);
    for (int& slot : Array_Move_Figure)
        if (slot != -1 && StepTesting(square, slot, HaveYouCheck) != 0) slot = -1;
    return HaveYouSteps(TargetSlots, 0);
}

}  // extern "C"
