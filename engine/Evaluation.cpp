// SPDX-License-Identifier: GPL-3.0-or-later
// Static evaluation: a value per piece (material and placement) plus its legal mobility, 5 per
// empty target and 1 per occupied one.
#include "engine/OrdinaryEvaluation.h"
#include "engine/Searcher.h"
#include "engine/kestrune.h"

namespace kestrune {
namespace {

// 5 per empty target, 1 per occupied one.
inline int weigh(Bits targets, Bits occupied) {
    return 4 * count(targets & ~occupied) + count(targets);
}

}  // namespace

int SideMoves::mobility(SearchTrace& trace, const Bits* attacks) {
#if defined(__x86_64__)
    static const bool popcnt = __builtin_cpu_supports("popcnt");
    if (popcnt) return countMobilityWithPopcnt(trace, attacks);
#endif
    return countMobility(trace, attacks);
}

#if defined(__x86_64__)
// The same code; inlined here, its counts become single instructions.
int SideMoves::countMobilityWithPopcnt(SearchTrace& trace, const Bits* attacks) {
    return countMobility(trace, attacks);
}
#endif

__attribute__((always_inline)) inline int SideMoves::countMobility(SearchTrace& trace,
                                                                   const Bits* attacks) {
    const Bits occupied = board_.occupied();
    if (kingCount_ != 1) {
        int total = 0;
        for (Bits pieces = board_.side(side_); pieces; pieces &= pieces - 1) {
            const int from = lowest(pieces);
            total += weigh(legal(from, listed(from, trace)), occupied);
        }
        return total;
    }
    const Bits own = board_.side(side_);
    const Bits mask = checkMask_;
    int total = 0;

    // Pawns that are free (not pinned, not offered the en-passant target) all at once.
    const Bits special = board_.pieces(side_, Pawn) & (pinned_ | rules_.passOffer[side_]);
    total += pawnMobility(board_.sets(), side_, board_.pieces(side_, Pawn) & ~special, mask);

    for (Bits pieces = own & ~board_.kings(side_) & ~(board_.pieces(side_, Pawn) & ~special);
         pieces; pieces &= pieces - 1) {
        const int from = lowest(pieces);
        if (pinned_ & bit(from) || (special & bit(from))) {
            total += weigh(legal(from, listed(from, trace)), occupied);
            continue;
        }
        total += weigh(attacks[from] & ~own & mask, occupied);
    }
    total += weigh(legal(king_, listed(king_, trace)), occupied);
    return total;
}

int Searcher::evaluate(int side) {
    ++evaluations_;
    if (OrdinaryEvaluation::applies(board_, rules_))
        return OrdinaryEvaluation(board_, rules_).score(side, trace_);
    // Every pawn's generator runs here, so one standing where the en-passant target is offered
    // to it offers it.
    if ((board_.pieces(0, Pawn) & rules_.passOffer[0]) |
        (board_.pieces(1, Pawn) & rules_.passOffer[1]))
        trace_.passOffered = true;
    const int enemy = other(side);
    // Each piece's reach serves its own mobility and the other side's legality test.
    Bits attacks[64];
    const Bits occupied = board_.occupied();
    for (Bits p = board_.pieces(0, Knight) | board_.pieces(1, Knight); p; p &= p - 1)
        attacks[lowest(p)] = attackTables.knight[lowest(p)];
    for (Bits p = board_.pieces(0, Bishop) | board_.pieces(1, Bishop); p; p &= p - 1)
        attacks[lowest(p)] = bishopAttacks(lowest(p), occupied);
    for (Bits p = board_.pieces(0, Rook) | board_.pieces(1, Rook); p; p &= p - 1)
        attacks[lowest(p)] = rookAttacks(lowest(p), occupied);
    for (Bits p = board_.pieces(0, Queen) | board_.pieces(1, Queen); p; p &= p - 1)
        attacks[lowest(p)] = bishopAttacks(lowest(p), occupied) | rookAttacks(lowest(p), occupied);
    SideMoves mine(board_, rules_, side, attacks), theirs(board_, rules_, enemy, attacks);
    return board_.placement(side) - board_.placement(enemy) + mine.mobility(trace_, attacks) -
           theirs.mobility(trace_, attacks);
}

}  // namespace kestrune

extern "C" int GetPositionRating(void) {
    kestrune::Searcher searcher;
    const int score = searcher.evaluate(BlackOrWhite);
    searcher.publish();
    return score;
}
