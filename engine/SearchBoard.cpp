// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SearchBoard.h"

#include <cstdlib>

#include "engine/PieceValues.h"
#include "engine/Squares.h"
#include "engine/kestrune.h"

#ifdef KESTRUNE_CHECK_INVARIANTS
#define KESTRUNE_EXPECT(condition)                                                                 \
    do {                                                                                           \
        if (!(condition)) std::abort();                                                            \
    } while (0)
#else
// In other builds the condition is dropped unevaluated, so it must not carry a side effect the
// search needs.
#define KESTRUNE_EXPECT(condition)                                                                 \
    do {                                                                                           \
    } while (0)
#endif

namespace kestrune {

SearchRules SearchRules::fromEngineState() {
    SearchRules rules{};
    for (int side = 0; side < 2; ++side) {
        // The flag arrays list White first while side 1 is White, so the index is turned round:
        // side 1 reads King_Flag[0], side 0 reads King_Flag[1].
        const int kingFlag = King_Flag[side == 1 ? 0 : 1];
        const int* rookFlags = side == 1 ? &Rook_Flag[0] : &Rook_Flag[2];
        rules.mayCastle[side][0] = kingFlag == -1 && rookFlags[0] == -1;
        rules.mayCastle[side][1] = kingFlag == -1 && rookFlags[1] == -1;
    }
    rules.passTarget = Taking1 != -1 && isSquare(Taking1) ? Taking1 : -1;
    for (int colour = 0; colour < 2; ++colour) {
        rules.passOffer[colour] = 0;
        if (rules.passTarget == -1) continue;
        // After a White double step from 52 to 36, Taking1 is 44 and the fields beside the pawn
        // are 35 and 37. A Black pawn attacks 44 from both, a White one from neither, so
        // passOffer[0] gets both bits and passOffer[1] stays 0.
        for (int from : AtakFields)
            if (isSquare(from) && (attackTables.pawn[colour][from] & bit(rules.passTarget)))
                rules.passOffer[colour] |= bit(from);
    }
    // Tabulated once for the half-move number at the start, so put and lift add and subtract the
    // same value and the sums come back exact after undo.
    for (int code = 0; code < 13; ++code)
        for (int square = 0; square < 64; ++square)
            rules.placement[code][square] =
                code == 0 ? 0 : placementValue(code, square, How_Many_Steps);
    return rules;
}

// The board keeps a reference to the rules, so they must outlive it and be filled before it is
// built.
SearchBoard::SearchBoard(const SearchRules& rules) : rules_(rules), codes_{} {
    for (int square = 0; square < 64; ++square) {
        const int code = Chess_Board[square];
        if (code >= 1 && code <= 12) put(square, code);
    }
}

// The square must be empty: a piece still standing there would leave its bits in the sets and its
// value in the sum.
void SearchBoard::put(int square, int code) {
    codes_[square] = static_cast<std::uint8_t>(code);
    sets_.add(square, code);
    placement_[colourOf(code)] += rules_.placement[code][square];
}

// Does nothing on an empty square, which lets play lift the target without asking whether the move
// captures.
void SearchBoard::lift(int square) {
    const int code = codes_[square];
    if (code == 0) return;
    codes_[square] = 0;
    sets_.remove(square, code);
    placement_[colourOf(code)] -= rules_.placement[code][square];
}

Bits SearchBoard::attackers(int square, int colour, Bits occupied) const {
    const AttackTables& t = attackTables;
    const Bits straight = pieces(colour, Rook) | pieces(colour, Queen);
    const Bits diagonal = pieces(colour, Bishop) | pieces(colour, Queen);
    // Pawns are found backwards: a pawn of `colour` attacks the square from where a pawn of the
    // other colour on it would attack. For square 60 and Black attackers these are 51 and 53.
    Bits found = (t.pawn[other(colour)][square] & pieces(colour, Pawn)) |
                 (t.knight[square] & pieces(colour, Knight));
    if (t.lines[square] & straight) found |= rookAttacks(square, occupied) & straight;
    if (t.diagonals[square] & diagonal) found |= bishopAttacks(square, occupied) & diagonal;
    return found;
}

bool SearchBoard::inCheck(int side) const {
    const Bits own = kings(side);
    return own != 0 && attackers(lowest(own), other(side), occupied()) != 0;
}

int SearchBoard::passVictim(int from, int to) const {
    const int mover = codes_[from];
    if (to != rules_.passTarget || kindOf(mover) != Pawn || codes_[to] != 0) return -1;
    if ((rules_.passOffer[colourOf(mover)] & bit(from)) == 0) return -1;
    // The victim stands in the mover's row and the target's column: from 35 to 44 gives 4 * 8 + 4
    // = 36.
    const int victim = rowOf(from) * 8 + colOf(to);
    const int code = codes_[victim];
    return kindOf(code) == Pawn && colourOf(code) != colourOf(mover) ? victim : -1;
}

Trial SearchBoard::play(int from, int to) {
    // The record, passVictim included, is taken before anything moves, because it reads the codes
    // on both squares.
    Trial trial{from, to, codes_[from], codes_[to], passVictim(from, to), 0};
    if (trial.liftedSquare != -1) {
        trial.liftedCode = codes_[trial.liftedSquare];
        lift(trial.liftedSquare);
    }
    lift(to);
    lift(from);
    put(to, trial.moved);
    KESTRUNE_EXPECT(consistent());
    return trial;
}

void SearchBoard::undo(const Trial& trial) {
    // The target is emptied first so that the captured piece can be put back on it. Trials must be
    // undone in the reverse order of play.
    lift(trial.to);
    put(trial.from, trial.moved);
    if (trial.captured != 0) put(trial.to, trial.captured);
    if (trial.liftedSquare != -1) put(trial.liftedSquare, trial.liftedCode);
    KESTRUNE_EXPECT(consistent());
}

bool SearchBoard::consistent() const {
    Bits colours[2] = {0, 0}, kinds[7] = {};
    int sums[2] = {0, 0};
    for (int square = 0; square < 64; ++square) {
        const int code = codes_[square];
        if (code == 0) continue;
        if (code < 1 || code > 12) return false;
        colours[colourOf(code)] |= bit(square);
        kinds[kindOf(code)] |= bit(square);
        sums[colourOf(code)] += rules_.placement[code][square];
    }
    // Sharing a square between the colours would make occupied() and the side sets disagree with
    // the codes.
    if ((sets_.colour[0] & sets_.colour[1]) != 0 || kinds[0] != 0) return false;
    for (int c = 0; c < 2; ++c)
        if (colours[c] != sets_.colour[c] || sums[c] != placement_[c]) return false;
    for (int k = 1; k < 7; ++k)
        if (kinds[k] != sets_.kind[k]) return false;
    return true;
}

}  // namespace kestrune
