// SPDX-License-Identifier: GPL-3.0-or-later
// The king generator with castling, the attacked-square list it builds, and the rule that keeps
// the kings apart.
#include <initializer_list>

#include "engine/Squares.h"
#include "engine/kestrune.h"

using namespace kestrune;

namespace {

// Slots of the king's list: 0..8 the 3x3 block around it, 9 short and 10 long castling.
constexpr int KingSlots = 11;
constexpr int CastlingSlot = 9;

bool inFight(int square) {
    for (int entry : Fight)
        if (entry == square) return true;
    return false;
}

// True when a king not of `side` stands on `square` or next to it.
bool otherKingNear(int square, int side) {
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const int row = rowOf(square) + dr, col = colOf(square) + dc;
            if (!onBoard(row, col)) continue;
            const int there = row * 8 + col;
            if (OBJ[there] == GetKing && Chess_Board[there] != 0 &&
                colourOf(Chess_Board[there]) != side)
                return true;
        }
    return false;
}

bool allEmpty(std::initializer_list<int> squares) {
    for (int square : squares)
        if (Chess_Board[square] != 0) return false;
    return true;
}

bool noneAttacked(std::initializer_list<int> squares) {
    for (int square : squares)
        if (inFight(square)) return false;
    return true;
}

void removeFromKingSlots(int square) {
    for (int i = 0; i < How_Many_Checking_Fields && i < TargetSlots; ++i)
        if (Array_Move_Figure[i] == square) Array_Move_Figure[i] = -1;
}

}  // namespace

extern "C" {

int InitFightArray(int side) {
    int count = 0;
    for (int j = 0; j < BoardSize; ++j) {
        const int code = Chess_Board[j];
        if (code == 0 || colourOf(code) == side || OBJ[j] == nullptr || OBJ[j] == GetKing) continue;
        ClearOurArray();
        OBJ[j](j);
        if (OBJ[j] == GetPawn) {
            // A pawn attacks both forward diagonals, whatever stands there; its straight moves do not.
            ClearOurArray();
            How_Many_Checking_Fields = 5;
            const int row = rowOf(j) + pawnDirection(colourOf(code));
            for (int k = 0; k < 2; ++k) {
                const int col = colOf(j) + (k == 0 ? -1 : +1);
                if (onBoard(row, col)) Array_Move_Figure[2 + k] = row * 8 + col;
            }
        }
        for (int i = 0; i < How_Many_Checking_Fields && i < TargetSlots; ++i) {
            const int square = Array_Move_Figure[i];
            if (square == -1) continue;
            bool known = false;
            for (int k = 0; k < count && !known; ++k) known = Fight[k] == square;
            if (!known && count < BoardSize) Fight[count++] = square;
        }
        ClearOurArray();
    }
    return 0;
}

void InitOurCastle(int* shortFlag, int* longFlag, int slot, int shortRookFlag, int longRookFlag,
                   int kingFlag, int side) {
    if (kingFlag != -1 || shortFlag == nullptr || longFlag == nullptr) return;
    if (slot < 0 || slot + 1 >= TargetSlots) return;
    const int base = side == 1 ? 56 : 0;  // a1 or a8
    const int home = base + 4;
    // A castling target beside the other king would put the kings next to each other.
    if (shortRookFlag == -1 && allEmpty({base + 5, base + 6}) &&
        noneAttacked({home, base + 5, base + 6}) && !otherKingNear(base + 6, side)) {
        *shortFlag = 1;
        Array_Move_Figure[slot] = base + 6;
    }
    // The b-file square must be empty; the king never crosses it, so it may be attacked.
    if (longRookFlag == -1 && allEmpty({base + 1, base + 2, base + 3}) &&
        noneAttacked({home, base + 2, base + 3}) && !otherKingNear(base + 2, side)) {
        *longFlag = 1;
        Array_Move_Figure[slot + 1] = base + 2;
    }
}

int HaveKingBySide(int square, int mode) {
    if (!isSquare(square)) return 0;
    if (mode == 1) return otherKingNear(square, BlackOrWhite) ? 1 : 0;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const int row = rowOf(square) + dr, col = colOf(square) + dc;
            if (onBoard(row, col) && HaveKingBySide(row * 8 + col, 1) == 1)
                removeFromKingSlots(row * 8 + col);
        }
    return 0;
}

int GetKing(int square) {
    for (int& entry : Fight) entry = -1;
    InitFightArray(BlackOrWhite);
    How_Many_Checking_Fields = KingSlots;
    if (!isSquare(square)) return 0;
    const int king = Chess_Board[square];
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const int row = rowOf(square) + dr, col = colOf(square) + dc;
            if (!onBoard(row, col)) continue;
            const int target = row * 8 + col;
            const int there = Chess_Board[target];
            if ((there == 0 || isEnemy(there, king)) && OBJ[target] != GetKing)
                Array_Move_Figure[3 * (dr + 1) + (dc + 1)] = target;
        }
    if (BlackOrWhite == 1)
        InitOurCastle(&Castle[0], &Castle[1], CastlingSlot, Rook_Flag[0], Rook_Flag[1],
                      King_Flag[0], 1);
    else
        InitOurCastle(&Castle[2], &Castle[3], CastlingSlot, Rook_Flag[2], Rook_Flag[3],
                      King_Flag[1], 0);
    for (int i = 0; i < KingSlots; ++i)
        if (Array_Move_Figure[i] != -1 && inFight(Array_Move_Figure[i])) Array_Move_Figure[i] = -1;
    HaveKingBySide(square, 0);
    return HaveYouSteps(KingSlots, 0);
}

}  // extern "C"
