// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Bitboards.h"

#include <initializer_list>

#include "engine/Squares.h"

namespace kestrune {
namespace {

struct Direction {
    int rowStep, colStep;
    bool increasing;  // toward higher square numbers
};

// 0..3 diagonal, 4..7 straight.
constexpr Direction directions[8] = {{+1, +1, true},  {+1, -1, true}, {-1, +1, false},
                                     {-1, -1, false}, {0, +1, true},  {+1, 0, true},
                                     {0, -1, false},  {-1, 0, false}};

Bits steps(int square, const int (&offsets)[8][2]) {
    Bits set = 0;
    for (const auto& offset : offsets) {
        const int row = rowOf(square) + offset[0], col = colOf(square) + offset[1];
        if (onBoard(row, col)) set |= bit(row * 8 + col);
    }
    return set;
}

// The ray up to and including its first occupied square. Without a blocker the far corner
// square stands in, beyond which every ray in that direction is empty.
Bits rayAttacks(int dir, int square, Bits occupied) {
    const Bits ray = attackTables.ray[dir][square];
    const int first = directions[dir].increasing ? lowest((ray & occupied) | bit(63))
                                                 : highest((ray & occupied) | bit(0));
    return ray ^ attackTables.ray[dir][first];
}

}  // namespace

AttackTables::AttackTables() : between{} {
    constexpr int knightOffsets[8][2] = {{1, 2}, {1, -2}, {-1, 2}, {-1, -2},
                                         {2, 1}, {2, -1}, {-2, 1}, {-2, -1}};
    constexpr int kingOffsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                       {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    for (int square = 0; square < 64; ++square) {
        knight[square] = steps(square, knightOffsets);
        king[square] = steps(square, kingOffsets);
        for (int colour = 0; colour < 2; ++colour) {
            pawn[colour][square] = 0;
            const int row = rowOf(square) + pawnDirection(colour);
            for (int col : {colOf(square) - 1, colOf(square) + 1})
                if (onBoard(row, col)) pawn[colour][square] |= bit(row * 8 + col);
        }
        diagonals[square] = lines[square] = 0;
        for (int dir = 0; dir < 8; ++dir) {
            Bits ray = 0, passed = 0;
            int row = rowOf(square), col = colOf(square);
            while (onBoard(row + directions[dir].rowStep, col + directions[dir].colStep)) {
                row += directions[dir].rowStep;
                col += directions[dir].colStep;
                between[square][row * 8 + col] = passed;
                passed |= bit(row * 8 + col);
                ray |= bit(row * 8 + col);
            }
            this->ray[dir][square] = ray;
            (dir < 4 ? diagonals : lines)[square] |= ray;
        }
    }
}

const AttackTables attackTables;

Bits bishopAttacks(int square, Bits occupied) {
    return rayAttacks(0, square, occupied) | rayAttacks(1, square, occupied) |
           rayAttacks(2, square, occupied) | rayAttacks(3, square, occupied);
}

Bits rookAttacks(int square, Bits occupied) {
    return rayAttacks(4, square, occupied) | rayAttacks(5, square, occupied) |
           rayAttacks(6, square, occupied) | rayAttacks(7, square, occupied);
}

}  // namespace kestrune
