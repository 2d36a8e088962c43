// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 64-bit square sets in the engine's own numbering (bit i = square i, a8 = 0) and the attack
// tables the fast search uses (internal).
#include <cstdint>

namespace kestrune {

using Bits = std::uint64_t;

inline constexpr Bits bit(int square) { return Bits{1} << square; }
inline int lowest(Bits set) { return __builtin_ctzll(set); }
inline int highest(Bits set) { return 63 - __builtin_clzll(set); }
// On x86 the population count is an instruction only where the processor has it: the code that
// counts much is compiled both ways and picks at run time (see SideMoves::mobility).
inline int count(Bits set) { return __builtin_popcountll(set); }
inline bool moreThanOne(Bits set) { return (set & (set - 1)) != 0; }

inline constexpr Bits notFileA = ~0x0101010101010101ULL;
inline constexpr Bits notFileH = ~0x8080808080808080ULL;

// Shifts a square set by `offset` squares (negative toward row 0).
inline constexpr Bits shifted(Bits set, int offset) {
    return offset > 0 ? set << offset : set >> -offset;
}

// The forward diagonals of all `pawns` of `colour` (White moves toward row 0).
inline constexpr Bits pawnReach(Bits pawns, int colour) {
    const int ahead = colour == 1 ? -8 : 8;
    return (shifted(pawns, ahead - 1) & notFileH) | (shifted(pawns, ahead + 1) & notFileA);
}

struct AttackTables {
    Bits knight[64];
    Bits king[64];
    Bits pawn[2][64];  // [colour][square]: the two forward diagonals of a pawn of that colour
    Bits ray[8][64];   // empty-board ray in each direction, the square itself excluded
    Bits diagonals[64], lines[64];  // bishop and rook rays together
    Bits between[64][64];           // squares strictly between two squares on one line, else empty

    AttackTables();
};

extern const AttackTables attackTables;

// Reach of a sliding piece by lookup: the occupied squares that can block it (`mask`, its rays
// without their last square) times `magic`, shifted, index a table of every reach from that
// square. The multipliers are found when the tables are first used.
struct SliderTable {
    Bits mask, magic;
    const Bits* reach;
    int shift;

    Bits lookup(Bits occupied) const { return reach[((occupied & mask) * magic) >> shift]; }
};

struct SliderTables {
    SliderTable bishop[64], rook[64];

    SliderTables();
};

// Built on first use, in any thread.
inline const SliderTables& sliderTables() {
    static const SliderTables tables;
    return tables;
}

// Squares a bishop / rook on `square` reaches with the board occupied as `occupied`: each ray up
// to and including its first occupied square.
inline Bits bishopAttacks(int square, Bits occupied) {
    return sliderTables().bishop[square].lookup(occupied);
}
inline Bits rookAttacks(int square, Bits occupied) {
    return sliderTables().rook[square].lookup(occupied);
}

}  // namespace kestrune
