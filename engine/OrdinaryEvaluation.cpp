// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/OrdinaryEvaluation.h"

#include "engine/Squares.h"

// The helpers are inlined into the two compilations of each caller (see score).
#define KESTRUNE_INLINE __attribute__((always_inline)) inline

namespace kestrune {
namespace {

// 5 per empty target, 1 per occupied one.
KESTRUNE_INLINE int weigh(Bits targets, Bits empty) {
    return 4 * count(targets & empty) + count(targets);
}

// What the pieces reach, by the slider tables looked up once per evaluation.
struct Reaches {
    const SliderTables& sliders = sliderTables();

    KESTRUNE_INLINE Bits diagonal(int square, Bits occupied) const {
        return sliders.bishop[square].lookup(occupied);
    }
    KESTRUNE_INLINE Bits straight(int square, Bits occupied) const {
        return sliders.rook[square].lookup(occupied);
    }
    // Every square a knight, bishop, rook or queen on `square` reaches, whatever stands there.
    KESTRUNE_INLINE Bits of(int kind, int square, Bits occupied) const {
        switch (kind) {
        case Knight: return attackTables.knight[square];
        case Bishop: return diagonal(square, occupied);
        case Rook: return straight(square, occupied);
        default: return diagonal(square, occupied) | straight(square, occupied);
        }
    }
};

// Written in place: a copy of the whole, read right after its fields were stored one by one,
// would wait for those stores.
KESTRUNE_INLINE void threatsTo(const Reaches& reaches, const PieceSets& sets, int colour, int king,
                               KingThreats& threats) {
    threats.checkMask = ~Bits{0};
    threats.behindKing = threats.pinned = threats.watched = 0;
    threats.pins = 0;
    const int enemy = other(colour);
    const Bits occupied = sets.occupied();
    const Bits kingBit = bit(king);
    const Bits straight = sets.pieces(enemy, Rook) | sets.pieces(enemy, Queen);
    const Bits diagonal = sets.pieces(enemy, Bishop) | sets.pieces(enemy, Queen);
    const Bits checkers = (attackTables.pawn[colour][king] & sets.pieces(enemy, Pawn)) |
                          (attackTables.knight[king] & sets.pieces(enemy, Knight)) |
                          (reaches.straight(king, occupied) & straight) |
                          (reaches.diagonal(king, occupied) & diagonal);
    if (checkers) {
        threats.checkMask =
            moreThanOne(checkers) ? 0 : checkers | attackTables.between[king][lowest(checkers)];
        for (Bits s = checkers & diagonal; s; s &= s - 1)
            threats.behindKing |= reaches.diagonal(lowest(s), occupied ^ kingBit);
        for (Bits s = checkers & straight; s; s &= s - 1)
            threats.behindKing |= reaches.straight(lowest(s), occupied ^ kingBit);
    }
    Bits snipers =
        (attackTables.lines[king] & straight) | (attackTables.diagonals[king] & diagonal);
    for (; snipers; snipers &= snipers - 1) {
        const int sniper = lowest(snipers);
        threats.watched |= attackTables.between[king][sniper] | bit(sniper);
        const Bits inside = attackTables.between[king][sniper] & occupied;
        if (inside == 0 || moreThanOne(inside) || (inside & sets.colour[colour]) == 0) continue;
        threats.pinned |= inside;
        threats.pinSquare[threats.pins] = lowest(inside);
        threats.pinLine[threats.pins++] = attackTables.between[king][sniper] | bit(sniper);
    }
}

// Where a piece of `kind` of the other side would check the king of `colour` on `king`, or stand
// on one of the lines the king's threats look along.
KESTRUNE_INLINE Bits threatSquares(int kind, int colour, int king) {
    switch (kind) {
    case Pawn: return attackTables.pawn[colour][king];
    case Knight: return attackTables.knight[king];
    case Bishop: return attackTables.diagonals[king];
    case Rook: return attackTables.lines[king];
    case Queen: return attackTables.diagonals[king] | attackTables.lines[king];
    default: return 0;
    }
}

// Where the piece on `square` may go as far as its king's threats allow.
KESTRUNE_INLINE Bits allowedFor(const KingThreats& threats, int square) {
    if ((threats.pinned & bit(square)) == 0) return threats.checkMask;
    for (int i = 0; i < threats.pins; ++i)
        if (threats.pinSquare[i] == square) return threats.checkMask & threats.pinLine[i];
    return threats.checkMask;
}

// The legal mobility of a knight, bishop, rook or queen of the side owning `own`.
KESTRUNE_INLINE int pieceMobility(Bits reach, int square, Bits own, Bits empty,
                                  const KingThreats& threats) {
    return weigh(reach & ~own & allowedFor(threats, square), empty);
}

// The castling targets the king's generator offers `colour`, recorded in `trace`; `attacked` as
// the generator's attacked-square list has it.
KESTRUNE_INLINE Bits castlingTargets(const PieceSets& sets, const SearchRules& rules, int colour,
                                     Bits attacked, Bits nearEnemyKing, SearchTrace& trace) {
    const int base = colour == 1 ? 56 : 0;
    const Bits occupied = sets.occupied();
    const Bits home = bit(base + 4);
    Bits targets = 0;
    if (rules.mayCastle[colour][0] && !(occupied & (bit(base + 5) | bit(base + 6))) &&
        !(nearEnemyKing & bit(base + 6)) && !(attacked & (home | bit(base + 5) | bit(base + 6)))) {
        targets |= bit(base + 6);
        trace.castleOffered[colour == 1 ? 0 : 2] = true;
    }
    if (rules.mayCastle[colour][1] &&
        !(occupied & (bit(base + 1) | bit(base + 2) | bit(base + 3))) &&
        !(nearEnemyKing & bit(base + 2)) && !(attacked & (home | bit(base + 2) | bit(base + 3)))) {
        targets |= bit(base + 2);
        trace.castleOffered[colour == 1 ? 1 : 3] = true;
    }
    return targets;
}

// Threats that leave every piece but the king the same moves.
KESTRUNE_INLINE bool sameForPieces(const KingThreats& a, const KingThreats& b) {
    if (a.checkMask != b.checkMask || a.pinned != b.pinned || a.pins != b.pins) return false;
    for (int i = 0; i < a.pins; ++i)
        if (a.pinSquare[i] != b.pinSquare[i] || a.pinLine[i] != b.pinLine[i]) return false;
    return true;
}

// The pieces whose mobility is counted one by one: all but pawns and kings.
KESTRUNE_INLINE Bits countedOneByOne(const PieceSets& sets, int colour) {
    return sets.colour[colour] & ~sets.kind[Pawn] & ~sets.kind[King];
}

// The squares where the other side's reach bears on the moves of the king of `colour` on `king`:
// its steps and, while it may castle, the squares castling needs unattacked.
KESTRUNE_INLINE Bits kingZone(const SearchRules& rules, int colour, int king) {
    const Bits steps = attackTables.king[king];
    if (!rules.mayCastle[colour][0] && !rules.mayCastle[colour][1]) return steps;
    return steps | (Bits{0x7C} << (colour == 1 ? 56 : 0));  // c..g on the home row
}

// Legal mobility of the pawns and the king of `colour`, whose king faces `own`; `reached` are
// the squares the other side's knights, bishops, rooks and queens reach (only those in the
// king's zone count).
KESTRUNE_INLINE int pawnAndKingMobility(const PieceSets& sets, const SearchRules& rules, int colour,
                                        const int (&kings)[2], const KingThreats& own, Bits reached,
                                        SearchTrace& trace) {
    const int enemy = other(colour);
    const Bits empty = ~sets.occupied();
    const Bits pawns = sets.pieces(colour, Pawn);
    int total = pawnMobility(sets, colour, pawns & ~own.pinned, own.checkMask);
    for (Bits p = pawns & own.pinned; p; p &= p - 1)
        total += pawnMobility(sets, colour, bit(lowest(p)), allowedFor(own, lowest(p)));

    const Bits nearEnemyKing = attackTables.king[kings[enemy]] | bit(kings[enemy]);
    const Bits byPawns = pawnReach(sets.pieces(enemy, Pawn), enemy);
    const Bits attacked = byPawns | (reached & ~sets.colour[enemy]);
    const Bits danger = byPawns | reached | own.behindKing;
    const Bits steps = (attackTables.king[kings[colour]] & ~sets.colour[colour] & ~nearEnemyKing) |
                       castlingTargets(sets, rules, colour, attacked, nearEnemyKing, trace);
    return total + weigh(steps & ~danger, empty);
}

// The three routines below are compiled twice each, picked by the processor: where it has a
// population count instruction, the many counts become single instructions.
#define KESTRUNE_COUNTING __attribute__((target_clones("popcnt", "default")))

KESTRUNE_COUNTING void analyse(const SearchBoard& board, OrdinaryEvaluation::Analysis& a) {
    const Reaches reaches;
    const PieceSets& sets = board.sets();
    const Bits occupied = sets.occupied();
    for (int colour = 0; colour < 2; ++colour) {
        a.king[colour] = lowest(sets.pieces(colour, King));
        threatsTo(reaches, sets, colour, a.king[colour], a.threats[colour]);
    }
    for (Bits& reachers : a.reachers) reachers = 0;
    for (int colour = 0; colour < 2; ++colour) {
        a.counted[colour] = 0;
        a.reached[colour] = 0;
        for (Bits p = countedOneByOne(sets, colour); p; p &= p - 1) {
            const int square = lowest(p);
            const Bits reach = reaches.of(kindOf(board.code(square)), square, occupied);
            a.reach[square] = reach;
            a.reached[colour] |= reach;
            for (Bits r = reach; r; r &= r - 1) a.reachers[lowest(r)] |= bit(square);
            a.mobility[square] =
                pieceMobility(reach, square, sets.colour[colour], ~occupied, a.threats[colour]);
            a.counted[colour] += a.mobility[square];
        }
    }
}

KESTRUNE_COUNTING int scoreOf(const SearchBoard& board, const SearchRules& rules,
                              const OrdinaryEvaluation::Analysis& a, int side, SearchTrace& trace) {
    int mobility[2];
    for (int colour = 0; colour < 2; ++colour)
        mobility[colour] = a.counted[colour] + pawnAndKingMobility(board.sets(), rules, colour,
                                                                   a.king, a.threats[colour],
                                                                   a.reached[other(colour)], trace);
    const int enemy = other(side);
    return board.placement(side) - board.placement(enemy) + mobility[side] - mobility[enemy];
}

KESTRUNE_COUNTING int scoreAfterMove(const SearchBoard& board, const SearchRules& rules,
                                     const OrdinaryEvaluation::Analysis& a, int from, int to,
                                     SearchTrace& trace) {
    const int mover = board.code(from), captured = board.code(to);
    const int side = colourOf(mover), enemy = other(side);
    const PieceSets& parent = board.sets();
    const PieceSets sets = board.setsAfter(from, to);
    const Bits empty = ~sets.occupied();
    int kings[2] = {a.king[0], a.king[1]};
    if (kindOf(mover) == King) kings[side] = to;
    const Bits moved = bit(from) | bit(to);
    const Reaches reaches;
    // A king out of check stays so, with the same pins, unless the move leaves or enters the
    // lines between it and the other side's sliders, or brings a piece of the other side where it
    // checks or stands on the king's lines; a king that moves or is in check has its threats
    // looked at anew.
    KingThreats fresh[2];
    const KingThreats* threats[2];
    bool same[2];
    for (int colour = 0; colour < 2; ++colour) {
        const int king = kings[colour];
        const KingThreats& before = a.threats[colour];
        const Bits entered = colour == side ? 0 : threatSquares(kindOf(mover), colour, king);
        same[colour] = king == a.king[colour] && before.checkMask == ~Bits{0} &&
                       (before.watched & moved) == 0 && (entered & bit(to)) == 0;
        if (same[colour]) {
            threats[colour] = &before;
            continue;
        }
        threatsTo(reaches, sets, colour, king, fresh[colour]);
        threats[colour] = &fresh[colour];
        same[colour] = sameForPieces(fresh[colour], before);
    }

    // A piece that reached neither square of the move keeps its reach and its targets; it keeps
    // its mobility too where its king's threats stay the same.
    const Bits touched = a.reachers[from] | a.reachers[to] | moved;
    int mobility[2];
    Bits reached[2];
    for (int colour = 0; colour < 2; ++colour) {
        const Bits counted = countedOneByOne(parent, colour);
        const Bits kept = same[colour] ? counted & ~touched : 0;
        int total = a.counted[colour];
        Bits lost = 0;
        for (Bits p = counted & ~kept; p; p &= p - 1) {
            total -= a.mobility[lowest(p)];
            lost |= a.reach[lowest(p)];
        }
        // The kept pieces reach what all reached but what only the others did; that is looked
        // at square by square only where the other king's moves need it.
        Bits reach = 0;
        if (kept) {
            reach = a.reached[colour] & ~lost;
            const int enemyOfThese = other(colour);
            for (Bits s = lost & kingZone(rules, enemyOfThese, kings[enemyOfThese]); s; s &= s - 1)
                if (a.reachers[lowest(s)] & kept) reach |= bit(lowest(s));
        }
        for (Bits p = countedOneByOne(sets, colour) & ~kept; p; p &= p - 1) {
            const int square = lowest(p);
            const int code = square == to ? mover : board.code(square);
            const Bits r = reaches.of(kindOf(code), square, ~empty);
            reach |= r;
            total += pieceMobility(r, square, sets.colour[colour], empty, *threats[colour]);
        }
        mobility[colour] = total;
        reached[colour] = reach;
    }
    for (int colour = 0; colour < 2; ++colour)
        mobility[colour] += pawnAndKingMobility(sets, rules, colour, kings, *threats[colour],
                                                reached[other(colour)], trace);
    // The mover's placement value moves with it, the captured piece's goes.
    int placement[2] = {board.placement(0), board.placement(1)};
    placement[side] += rules.placement[mover][to] - rules.placement[mover][from];
    placement[enemy] -= rules.placement[captured][to];
    return placement[enemy] - placement[side] + mobility[enemy] - mobility[side];
}

}  // namespace

bool OrdinaryEvaluation::applies(const SearchBoard& board, const SearchRules& rules) {
    for (int colour = 0; colour < 2; ++colour) {
        const Bits kings = board.kings(colour);
        if (kings == 0 || moreThanOne(kings)) return false;
        if (board.pieces(colour, Pawn) & rules.passOffer[colour]) return false;
    }
    return true;
}

bool OrdinaryEvaluation::appliesAfter(const SearchBoard& board, const SearchRules& rules, int from,
                                      int to) {
    const int mover = board.code(from);
    if (kindOf(board.code(to)) == King) return false;
    return !(kindOf(mover) == Pawn && (rules.passOffer[colourOf(mover)] & bit(to)));
}

OrdinaryEvaluation::OrdinaryEvaluation(const SearchBoard& board, const SearchRules& rules)
    : board_(board), rules_(rules) {
    analyse(board, analysis_);
}

int OrdinaryEvaluation::score(int side, SearchTrace& trace) const {
    return scoreOf(board_, rules_, analysis_, side, trace);
}

int OrdinaryEvaluation::scoreAfter(int from, int to, SearchTrace& trace) const {
    return scoreAfterMove(board_, rules_, analysis_, from, to, trace);
}

}  // namespace kestrune
