// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fast evaluation and search on the search's own board, with the side effects the plain
// algorithm leaves in the exported state (internal).
#include "engine/SearchBoard.h"
#include "engine/SideMoves.h"

namespace kestrune {

class Searcher {
public:
    // Loads the board and the fixed rules from the exported state.
    Searcher();

    // Static evaluation for `side`: placement plus legal mobility of both sides.
    int evaluate(int side);
    // Score for `side` searched `depth` half-moves deep against the cut-off `bound`; leaves the
    // chosen move index in `choice` (untouched at depth 0 or less).
    int search(int depth, int bound, int side, int& choice);

    // Writes what the search leaves behind into the exported state: How_Positions, the last
    // bound written (GDT), Castle and Taking2 as the generators would have set them.
    void publish() const;

private:
    SearchRules rules_;
    SearchBoard board_;
    SearchTrace trace_;
    int evaluations_ = 0;
    bool boundWritten_ = false;
    int lastBound_ = 0;
};

}  // namespace kestrune
