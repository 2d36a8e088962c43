// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Searcher.h"

#include "engine/kestrune.h"

namespace kestrune {

// Sets up a search from the exported state and writes its side effects back at the end. The board
// keeps a reference to the rules, so they must be built first.
Searcher::Searcher() : rules_(SearchRules::fromEngineState()), board_(rules_) {}

void Searcher::keepChildScores(int sizeBits) { cache_.emplace(sizeBits); }

void Searcher::publish() const {
    How_Positions += evaluations_;
    if (boundWritten_) GDT = lastBound_;
    for (int i = 0; i < 4; ++i)
        if (trace_.castleOffered[i]) Castle[i] = 1;
    // Offered only where there is a target: Taking1 as the search found it.
    if (trace_.passOffered) Taking2 = rules_.passTarget;
}

}  // namespace kestrune
