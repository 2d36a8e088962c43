// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The targets one side's pieces have in a position of the fast search, exactly as the engine's
// generators list them and its trial-move test accepts them (internal).
#include <cstdint>

#include "engine/Bitboards.h"
#include "engine/SearchBoard.h"

namespace kestrune {

// What the engine's generators leave behind while a search runs, beyond its result.
struct SearchTrace {
    bool passOffered = false;    // a pawn generator offered the en-passant target
    bool castleOffered[4] = {};  // indices as in Castle

    // The flags in one byte, and back (added to those set already).
    std::uint8_t packed() const {
        std::uint8_t bits = passOffered ? 1 : 0;
        for (int i = 0; i < 4; ++i)
            if (castleOffered[i]) bits |= static_cast<std::uint8_t>(2 << i);
        return bits;
    }
    void addPacked(std::uint8_t bits) {
        if (bits & 1) passOffered = true;
        for (int i = 0; i < 4; ++i)
            if (bits & (2 << i)) castleOffered[i] = true;
    }
};

// Result of the engine's check test after a trial move.
struct TrialCheck {
    bool leavesCheck;
    // The test reached (ran the generator of) an enemy pawn that is offered the en-passant target.
    bool reachedPassPawn;
};

// Squares the piece (not a king) on `square` attacks: a pawn its forward diagonals, the others
// every square they reach, whatever stands there.
Bits pieceAttacks(const SearchBoard& board, int square);

// The pawn targets of `pawns` of `colour` that stay inside `allowed`, weighed 5 per step onto
// an empty square and 1 per capture; counting the targets of each kind of step at once counts
// them per pawn, since each pawn has at most one.
__attribute__((always_inline)) inline int pawnMobility(const PieceSets& sets, int colour,
                                                       Bits pawns, Bits allowed) {
    const Bits empty = ~sets.occupied();
    const Bits enemies = sets.colour[other(colour)];
    const int ahead = colour == 1 ? -8 : 8;
    const Bits fromStart = colour == 1 ? 0x00FF000000000000ULL : 0x000000000000FF00ULL;
    const Bits single = shifted(pawns, ahead) & empty;
    const Bits twice = shifted(shifted(pawns & fromStart, ahead) & empty, ahead) & empty;
    const Bits towardA = shifted(pawns, ahead - 1) & notFileH & enemies;
    const Bits towardH = shifted(pawns, ahead + 1) & notFileA & enemies;
    return 5 * (count(single & allowed) + count(twice & allowed)) + count(towardA & allowed) +
           count(towardH & allowed);
}

class SideMoves {
public:
    // Prepares the legality test of `side` in the board's current position; the position must be
    // the same whenever the other members are called. `attacks`, when given, holds pieceAttacks
    // for every square with a knight, bishop, rook or queen, and stays while this is used.
    SideMoves(SearchBoard& board, const SearchRules& rules, int side,
              const Bits* attacks = nullptr);

    // Targets of the piece of `side` on `from` as its generator lists them (for a king: steps
    // away from the other king, castling by the flags); records the castlings it offers.
    Bits listed(int from, SearchTrace& trace);
    // Those of `listed` after which the side's king is not attacked.
    Bits legal(int from, Bits listed);
    // The check test of one trial move, played out on the board.
    TrialCheck trialCheck(int from, int to);
    // Sum over the side's pieces of 5 per legal target that is empty and 1 per occupied one;
    // `attacks` as for the constructor, required here.
    int mobility(SearchTrace& trace, const Bits* attacks);

private:
    Bits castlingTargets(SearchTrace& trace);
    int countMobility(SearchTrace& trace, const Bits* attacks);
#if defined(__x86_64__)
    __attribute__((target("popcnt"))) int countMobilityWithPopcnt(SearchTrace& trace,
                                                                  const Bits* attacks);
#endif

    SearchBoard& board_;
    const SearchRules& rules_;
    const Bits* attacks_;
    int side_, enemy_;
    int kingCount_, king_;
    Bits checkMask_ = ~Bits{0};
    Bits pinned_ = 0;
    int pins_ = 0;
    int pinSquare_[8];
    Bits pinLine_[8];
    Bits nearEnemyKing_ = 0;
    // Squares the other side's pieces (kings aside) attack: as the king generator's attacked-square
    // list has them (a pawn both diagonals, others not their own pieces), and every square a king
    // of this side could not stand on with itself lifted off the board.
    Bits fight_ = 0;
    Bits kingDanger_ = 0;
    bool castlingKnown_ = false;
    Bits castling_ = 0;
    int castleIndex_[2] = {-1, -1};
};

}  // namespace kestrune
