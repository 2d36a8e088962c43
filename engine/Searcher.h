// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fast evaluation and search on the search's own board, with the side effects the plain
// algorithm leaves in the exported state (internal).
#include <atomic>
#include <optional>

#include "engine/ChildScoreCache.h"
#include "engine/OrdinaryEvaluation.h"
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

    // Keeps the scores found one half-move before the evaluations for up to 2^sizeBits
    // positions, to replay them where a position recurs.
    void keepChildScores(int sizeBits);
    // Once `stop` is set (from any thread), every level returns at once and the result is void.
    void stopWhen(const std::atomic<bool>& stop) { stop_ = &stop; }
    bool stopped() const { return stopped_; }

    // Writes what the search leaves behind into the exported state: How_Positions, the last
    // bound written (GDT), Castle and Taking2 as the generators would have set them.
    void publish() const;

private:
    // The moves of `side` in scan order, each searched one half-move less deep; with `here` the
    // evaluations after them are made from it, with `scores` kept there or replayed from it.
    int searchMoves(int depth, int bound, int side, int& choice, const OrdinaryEvaluation* here,
                    ChildScores* scores);
    // The result of a position from its kept scores, as its moves would give it against
    // `bound`: true, with `result`, when they decide it.
    bool replay(const ChildScores& scores, int bound, int& result);

    SearchRules rules_;
    SearchBoard board_;
    SearchTrace trace_;
    int evaluations_ = 0;
    bool boundWritten_ = false;
    int lastBound_ = 0;
    std::optional<ChildScoreCache> cache_;
    const std::atomic<bool>* stop_ = nullptr;
    bool stopped_ = false;
};

}  // namespace kestrune
