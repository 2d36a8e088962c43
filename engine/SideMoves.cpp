// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SideMoves.h"

#include <initializer_list>

#include "engine/Squares.h"

namespace kestrune {

// Own pieces that are reached count too, so a defended piece shows as attacked. Kings and empty
// squares give 0, and callers handle kings apart.
Bits pieceAttacks(const SearchBoard& board, int square) {
    const Bits occupied = board.occupied();
    const int code = board.code(square);
    switch (kindOf(code)) {
    case Pawn: return attackTables.pawn[colourOf(code)][square];
    case Knight: return attackTables.knight[square];
    case Bishop: return bishopAttacks(square, occupied);
    case Rook: return rookAttacks(square, occupied);
    case Queen: return bishopAttacks(square, occupied) | rookAttacks(square, occupied);
    default: return 0;
    }
}

// One pass over the enemy pieces collects attacked squares and checkers; pins follow from the
// king's lines. All of it describes the position at construction, so a move played on the board
// must be undone before legal or listed is called again.
SideMoves::SideMoves(SearchBoard& board, const SearchRules& rules, int side, const Bits* attacks)
    : board_(board), rules_(rules), attacks_(attacks), side_(side), enemy_(other(side)) {
    for (Bits kings = board.kings(enemy_); kings; kings &= kings - 1)
        nearEnemyKing_ |= attackTables.king[lowest(kings)] | bit(lowest(kings));
    const Bits kings = board.kings(side);
    kingCount_ = kings == 0 ? 0 : moreThanOne(kings) ? 2 : 1;  // none, one, several
    king_ = kings ? lowest(kings) : -1;
    // Stays 0 with no king or several, which turns off the search for checkers below.
    const Bits kingBit = kingCount_ == 1 ? bit(king_) : 0;

    const Bits occupied = board.occupied();
    const Bits enemies = board.side(enemy_);
    const Bits enemyPawns = board.pieces(enemy_, Pawn);
    fight_ = kingDanger_ = pawnReach(enemyPawns, enemy_);
    Bits checkers = kingBit ? attackTables.pawn[side][king_] & enemyPawns : 0;
    for (Bits pieces = enemies & ~board.kings(enemy_) & ~enemyPawns; pieces; pieces &= pieces - 1) {
        const int square = lowest(pieces);
        const Bits reach = attacks ? attacks[square] : pieceAttacks(board, square);
        // fight_ leaves out squares held by enemy pieces, while kingDanger_ keeps them: a king
        // must not capture a defended piece.
        fight_ |= reach & ~enemies;
        kingDanger_ |= reach;
        if ((reach & kingBit) == 0) continue;
        const int kind = kindOf(board.code(square));
        checkers |= bit(square);
        // A ray through the king goes on behind it once the king steps away.
        if (kind == Bishop || kind == Queen)
            kingDanger_ |= bishopAttacks(square, occupied ^ kingBit);
        // With a king on 60 and an enemy rook on 56 the plain reach ends at 60. With the king
        // lifted it goes on to 61, so the step to 61 is refused.
        if (kind == Rook || kind == Queen) kingDanger_ |= rookAttacks(square, occupied ^ kingBit);
    }
    // With no king or several, checkMask_ stays full and no pins are recorded; legal does not use
    // them then.
    if (kingCount_ != 1) return;

    // Two checkers leave no target for pieces other than the king. One checker must be captured or
    // blocked: king 60 and rook 4 allow 4, 12, 20, 28, 36, 44 and 52.
    if (moreThanOne(checkers))
        checkMask_ = 0;
    else if (checkers)
        checkMask_ = checkers | attackTables.between[king_][lowest(checkers)];

    const Bits straight = board.pieces(enemy_, Rook) | board.pieces(enemy_, Queen);
    const Bits diagonal = board.pieces(enemy_, Bishop) | board.pieces(enemy_, Queen);
    Bits snipers =
        (attackTables.lines[king_] & straight) | (attackTables.diagonals[king_] & diagonal);
    for (; snipers; snipers &= snipers - 1) {
        const int sniper = lowest(snipers);
        const Bits inside = attackTables.between[king_][sniper] & occupied;
        // An empty gap means the slider already gives check, two pieces shield each other, and a
        // lone enemy piece is no pin.
        if (inside == 0 || moreThanOne(inside) || (inside & board.side(side)) == 0) continue;
        pinned_ |= inside;
        pinSquare_[pins_] = lowest(inside);
        // The pinned piece may move along the line or take the sniper. Eight entries suffice: each
        // of the king's eight directions yields at most one pin, as a second slider farther out
        // has the first one inside its gap.
        pinLine_[pins_++] = attackTables.between[king_][sniper] | bit(sniper);
    }
}

Bits SideMoves::castlingTargets(SearchTrace& trace) {
    // Worked out on the first call and kept, which relies on the position staying the same.
    if (!castlingKnown_) {
        castlingKnown_ = true;
        const int base = side_ == 1 ? 56 : 0;
        const int home = base + 4;
        const Bits occupied = board_.occupied();
        const auto empty = [&](Bits squares) { return (occupied & squares) == 0; };
        const auto safe = [&](std::initializer_list<int> squares) {
            for (int square : squares)
                if (fight_ & bit(square)) return false;
            return true;
        };
        // The flags alone stand for king and rook being at home; neither piece is looked up here.
        // The king's start, crossing and arrival squares must not be in fight_.
        if (rules_.mayCastle[side_][0] && empty(bit(base + 5) | bit(base + 6)) &&
            !(nearEnemyKing_ & bit(base + 6)) && safe({home, base + 5, base + 6})) {
            castling_ |= bit(base + 6);
            castleIndex_[0] = side_ == 1 ? 0 : 2;
        }
        // base + 1 must be empty for the rook to pass, but an attack on it does not matter, since
        // the king never crosses it.
        if (rules_.mayCastle[side_][1] && empty(bit(base + 1) | bit(base + 2) | bit(base + 3)) &&
            !(nearEnemyKing_ & bit(base + 2)) && safe({home, base + 2, base + 3})) {
            castling_ |= bit(base + 2);
            castleIndex_[1] = side_ == 1 ? 1 : 3;
        }
    }
    // Runs on cached calls too, because the trace is the caller's and may not hold the flags yet.
    for (int index : castleIndex_)
        if (index != -1) trace.castleOffered[index] = true;
    return castling_;
}

Bits SideMoves::listed(int from, SearchTrace& trace) {
    const int code = board_.code(from);
    const Bits own = board_.side(side_);
    const Bits occupied = board_.occupied();
    const int kind = kindOf(code);
    // Relies on the order of Kind: Bishop to Queen are the kinds for which `attacks` is filled.
    if (attacks_ && kind >= Bishop && kind <= Queen) return attacks_[from] & ~own;
    switch (kind) {
    case Pawn: {
        const int dir = pawnDirection(side_);
        Bits targets = attackTables.pawn[side_][from] & board_.side(enemy_);
        const int row = rowOf(from) + dir;
        // A trial move leaves a pawn a pawn on the last row, so the row is checked before a square
        // beyond the board is shifted to. The double step is nested because its first square must
        // be empty too: 52 reaches 36 only past an empty 44.
        if (row >= 0 && row < 8 && !(occupied & bit(from + 8 * dir))) {
            targets |= bit(from + 8 * dir);
            if (rowOf(from) == (side_ == 1 ? 6 : 1) && !(occupied & bit(from + 16 * dir)))
                targets |= bit(from + 16 * dir);
        }
        // The offer is fixed for the whole search, so the target is listed whatever stands on it
        // by now.
        if (rules_.passOffer[side_] & bit(from)) targets |= bit(rules_.passTarget);
        return targets;
    }
    case Knight: return attackTables.knight[from] & ~own;
    case Bishop: return bishopAttacks(from, occupied) & ~own;
    case Rook: return rookAttacks(from, occupied) & ~own;
    case Queen: return (bishopAttacks(from, occupied) | rookAttacks(from, occupied)) & ~own;
    case King: {
        // With several kings trialCheck looks at the lowest one alone, so attacked steps have to
        // be dropped here for the others.
        Bits steps = attackTables.king[from] & ~own & ~nearEnemyKing_;
        // With one king the legality test refuses every attacked step anyway.
        if (kingCount_ > 1) steps &= ~fight_;
        return steps | castlingTargets(trace);
    }
    default: return 0;
    }
}

TrialCheck SideMoves::trialCheck(int from, int to) {
    const Trial trial = board_.play(from, to);
    TrialCheck result{false, false};
    // Read after the move, since the king itself may have moved.
    const Bits kings = board_.kings(side_);
    if (kings) {
        const Bits attackers = board_.attackers(lowest(kings), enemy_, board_.occupied());
        result.leavesCheck = attackers != 0;
        const Bits passPawns = board_.pieces(enemy_, Pawn) & rules_.passOffer[enemy_];
        // The test scans from square 0 upward and ends at the first attacker. A pass pawn on 35 is
        // reached when the first attacker is 40 or there is none, but not when it is 12.
        result.reachedPassPawn =
            passPawns && (!attackers || lowest(passPawns) <= lowest(attackers));
    }
    board_.undo(trial);
    return result;
}

Bits SideMoves::legal(int from, Bits listed) {
    // Without a king no move can leave it attacked.
    if (kingCount_ == 0) return listed;
    Bits slow = 0, fast = listed;
    if (kingCount_ > 1) {
        slow = listed;
        fast = 0;
    } else if (rules_.passTarget != -1 && kindOf(board_.code(from)) == Pawn) {
        // The en-passant target may lift a pawn or overwrite anything: try it out.
        slow = listed & bit(rules_.passTarget);
        fast = listed & ~slow;
    }
    Bits accepted = 0;
    if (fast) {
        if (from == king_) {
            accepted = fast & ~kingDanger_;
        } else {
            // The check mask and the pin line both apply, so a pinned piece can answer a check
            // only where the two overlap.
            accepted = fast & checkMask_;
            if (pinned_ & bit(from))
                for (int i = 0; i < pins_; ++i)
                    if (pinSquare_[i] == from) accepted &= pinLine_[i];
        }
    }
    for (; slow; slow &= slow - 1)
        if (!trialCheck(from, lowest(slow)).leavesCheck) accepted |= bit(lowest(slow));
    return accepted;
}

}  // namespace kestrune
