// SPDX-License-Identifier: GPL-3.0-or-later
// Move generators of the pawn, knight, bishop, rook and queen, and the ray step they share.
#include "engine/Squares.h"
#include "engine/kestrune.h"

using namespace kestrune;

namespace {

// Fills Array_Move_Figure with the target squares of one piece on Chess_Board, in a slot range
// that depends on the kind of piece. For sliding pieces walkRays hands each square to rayStep,
// whose 0 ends the ray; pawn and knight write their slots directly. For a square on the board the
// result comes from HaveYouSteps, run over the slots just filled. A slot without a target keeps
// its old content, so what the array holds before a call matters.
void setSlot(int slot, int square) {
    if (slot >= 0 && slot < TargetSlots) Array_Move_Figure[slot] = square;
}

// Takes an empty square or an enemy piece; a ray goes on over empty squares only.
int rayStep(int origin, int target, int slot) {
    if (!isSquare(origin) || !isSquare(target)) return 0;
    const int own = Chess_Board[origin];
    const int there = Chess_Board[target];
    if (there != 0) {
        if (isEnemy(there, own)) setSlot(slot, target);
        return 0;
    }
    setSlot(slot, target);
    return 1;
}

struct Ray {
    int rowStep, colStep;
};

// Walks the rays from `square` in order, one slot per square examined, starting after `slot`.
template <int N>
void walkRays(int square, const Ray (&rays)[N], int slot, int (*step)(int, int, int)) {
    for (const Ray& ray : rays) {
        // Every ray starts again at the piece, while slot runs on from the ray before: a rook on
        // square 0 of an empty board fills 1 to 7 along the row and 8 to 14 along the column.
        int row = rowOf(square), col = colOf(square);
        while (onBoard(row + ray.rowStep, col + ray.colStep)) {
            row += ray.rowStep;
            col += ray.colStep;
            ++slot;
            if (step(square, row * 8 + col, slot) == 0) break;
        }
    }
}

constexpr Ray bishopRays[] = {{+1, +1}, {-1, +1}, {+1, -1}, {-1, -1}};
constexpr Ray rookRays[] = {{0, +1}, {0, -1}, {+1, 0}, {-1, 0}};
constexpr Ray knightJumps[] = {{+1, +2}, {+1, -2}, {-1, +2}, {-1, -2},
                               {+2, +1}, {+2, -1}, {-2, +1}, {-2, -1}};

}  // namespace

extern "C" {

int ForFuncBishop(int origin, int target, int slot) { return rayStep(origin, target, slot); }
int ForFuncRook(int origin, int target, int slot) { return rayStep(origin, target, slot); }

int GetPawn(int square) {
    How_Many_Checking_Fields = 5;
    if (!isSquare(square)) return 0;
    const int code = Chess_Board[square];
    const int dir = pawnDirection(colourOf(code));
    const int startRow = colourOf(code) == 1 ? 6 : 1;
    const int row = rowOf(square), col = colOf(square);
    if (!onBoard(row + dir, col)) return HaveYouSteps(5, 0);  // a pawn on its last row stays put
    const int ahead = square + 8 * dir;
    // The row test comes first, so the square two rows on is read only from the start row, where
    // it exists. A pawn on 52 with direction -1 checks 44 and 36.
    if (row == startRow && Chess_Board[ahead] == 0 && Chess_Board[ahead + 8 * dir] == 0)
        Array_Move_Figure[0] = ahead + 8 * dir;
    if (Chess_Board[ahead] == 0) Array_Move_Figure[1] = ahead;
    bool passTargetBeside = false;
    for (int side = 0; side < 2; ++side) {
        const int c = col + (side == 0 ? -1 : +1);
        if (!onBoard(row + dir, c)) continue;
        const int target = (row + dir) * 8 + c;
        if (isEnemy(Chess_Board[target], code)) Array_Move_Figure[2 + side] = target;
        if (target == Taking1) passTargetBeside = true;
    }
    // Standing on a square of AtakFields is not enough: Taking1 must also lie on a forward
    // diagonal, which fails for a pawn moving the other way.
    if (Taking1 != -1 && (square == AtakFields[0] || square == AtakFields[1]) && passTargetBeside) {
        Array_Move_Figure[4] = Taking1;
        Taking2 = Taking1;
    }
    return HaveYouSteps(5, 0);
}

int GetKnight(int square) {
    How_Many_Checking_Fields = 8;
    if (!isSquare(square)) return 0;
    const int code = Chess_Board[square];
    for (int i = 0; i < 8; ++i) {
        const int row = rowOf(square) + knightJumps[i].rowStep;
        const int col = colOf(square) + knightJumps[i].colStep;
        if (!onBoard(row, col)) continue;
        const int there = Chess_Board[row * 8 + col];
        if (there == 0 || isEnemy(there, code)) Array_Move_Figure[i] = row * 8 + col;
    }
    return HaveYouSteps(8, 0);
}

int GetBishop(int square) {
    How_Many_Checking_Fields = 14;
    if (!isSquare(square)) return 0;
    walkRays(square, bishopRays, 0, ForFuncBishop);
    return HaveYouSteps(13, 0);
}

int GetRook(int square) {
    const bool queen = IsItQueen == 1;
    // The count includes slot 0, which the rays leave unused. A rook has at most 14 targets, in
    // slots 1 to 14; for a queen they go to 15 to 28, behind the bishop's 1 to 13.
    How_Many_Checking_Fields = queen ? 29 : 15;
    if (!isSquare(square)) return 0;
    walkRays(square, rookRays, queen ? 14 : 0, ForFuncRook);
    return queen ? HaveYouSteps(29, 14) : HaveYouSteps(15, 0);
}

int GetQueen(int square) {
    const int diagonal = GetBishop(square);
    // The rook part runs second so that its count of 29 replaces the bishop's 14. The flag must
    // return to 0, or the next plain rook would use the queen's slots.
    IsItQueen = 1;
    const int straight = GetRook(square);
    IsItQueen = 0;
    return diagonal == 1 || straight == 1 ? 1 : 0;
}

}  // extern "C"
