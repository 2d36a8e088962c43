// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Searcher.h"

#include "engine/kestrune.h"

namespace kestrune {

// Sets up a search from the exported state and writes its side effects back at the end. The board
// keeps a reference to the rules, so they must be built first.
Searcher::Searcher() : rules_(SearchRules::fromEngineState()), board_(rules_) {}

void Searcher::keepChildScores(int sizeBits) {
    cache_ = std::make_unique<ChildScoreCache>(sizeBits);
    if (!cache_->valid()) cache_.reset();
}

void Searcher::publish() const {
    How_Positions += evaluations_;
    // Without a tried or replayed move no bound was written, and GDT keeps its value.
    if (boundWritten_) GDT = lastBound_;
    for (int i = 0; i < 4; ++i)
        if (trace_.castleOffered[i]) Castle[i] = 1;
    if (trace_.passOffered) Taking2 = Taking1;
}

}  // namespace kestrune
