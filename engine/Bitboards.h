#pragma once
// 64-bit square sets in the engine's own numbering (bit i = square i, a8 = 0) and the attack
// tables the fast search uses (internal).
#include <cstdint>

namespace kestrune {

using Bits = std::uint64_t;

inline constexpr Bits bit(int square) { return Bits{1} << square; }
inline int lowest(Bits set) { return __builtin_ctzll(set); }
inline int highest(Bits set) { return 63 - __builtin_clzll(set); }
// Without the x86 population-count instruction the builtin is a library call; this is faster.
inline int count(Bits set) {
#if defined(__x86_64__) && !defined(__POPCNT__)
  set = set - ((set >> 1) & 0x5555555555555555ULL);
  set = (set & 0x3333333333333333ULL) + ((set >> 2) & 0x3333333333333333ULL);
  set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((set * 0x0101010101010101ULL) >> 56);
#else
  return __builtin_popcountll(set);
#endif
}

struct AttackTables {
  Bits knight[64];
  Bits king[64];
  Bits pawn[2][64];  // [colour][square]: the two forward diagonals of a pawn of that colour
  Bits ray[8][64];   // empty-board ray in each direction, the square itself excluded
  Bits diagonals[64], lines[64];  // bishop and rook rays together
  Bits between[64][64];  // squares strictly between two squares on one line, else empty

  AttackTables();
};

extern const AttackTables attackTables;

// Squares a bishop / rook on `square` reaches with the board occupied as `occupied`: each ray up
// to and including its first occupied square.
Bits bishopAttacks(int square, Bits occupied);
Bits rookAttacks(int square, Bits occupied);

}  // namespace kestrune
