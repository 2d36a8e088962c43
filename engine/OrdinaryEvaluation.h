// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The static evaluation in the ordinary case, one king a side and no pawn standing where the
// en-passant target is offered to it (internal). It gives the general evaluation's value in one
// pass over the pieces, and keeps what it found so that the positions one trial move away are
// evaluated from it, each piece the move leaves alone counted as before.
#include "engine/SearchBoard.h"
#include "engine/SideMoves.h"

namespace kestrune {

// What the other side's pieces do to one side's king.
struct KingThreats {
    Bits checkMask = ~Bits{0};  // where a move other than the king's must go: anywhere, onto
                                // the checker or between, nowhere (two checkers)
    Bits behindKing = 0;        // what checking rays reach beyond the king once it steps away
    Bits pinned = 0;
    Bits watched = 0;  // the other side's sliders on the king's lines and the squares between:
                       // the pins change only with a move from or to one of these
    int pins = 0;
    int pinSquare[8];
    Bits pinLine[8];  // where each pinned piece may still go
};

class OrdinaryEvaluation {
public:
    // True when the board is such a case.
    static bool applies(const SearchBoard& board, const SearchRules& rules);
    // True when the position after the trial move from -> to is such a case too.
    static bool appliesAfter(const SearchBoard& board, const SearchRules& rules, int from, int to);

    // Analyses the board, which must be an ordinary case and stay as it is while this is used.
    OrdinaryEvaluation(const SearchBoard& board, const SearchRules& rules);

    // Placement plus legal mobility of `side` minus those of the other side; records in `trace`
    // the castlings the kings' generators offer.
    int score(int side, SearchTrace& trace) const;
    // The same after the trial move from -> to (where appliesAfter holds), for the side that did
    // not move.
    int scoreAfter(int from, int to, SearchTrace& trace) const;
    // Per square with a knight, bishop, rook or queen, every square it reaches (as pieceAttacks).
    const Bits* reaches() const { return analysis_.reach; }

    // What the analysis finds.
    struct Analysis {
        int king[2];
        KingThreats threats[2];
        Bits reach[64];     // per knight, bishop, rook and queen: every square it reaches
        int mobility[64];   // and its legal mobility
        int counted[2];     // the sum of those per colour
        Bits reached[2];    // the union of those reaches per colour
        Bits reachers[64];  // per square: the pieces whose reach holds it
    };

private:
    const SearchBoard& board_;
    const SearchRules& rules_;
    Analysis analysis_;
};

}  // namespace kestrune
