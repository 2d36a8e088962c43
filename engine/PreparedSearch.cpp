// SPDX-License-Identifier: GPL-3.0-or-later
// The search's entry points: the whole search at once, or in steps whose middle one works on
// the engine's own copy of the position and so may run on another thread.
#include <atomic>
#include <optional>

#include "engine/Searcher.h"
#include "engine/kestrune.h"

namespace {

// The one search prepared: its copy of the position and what it starts from and found.
struct PreparedSearch {
    std::optional<kestrune::Searcher> searcher;
    int depth = 0, bound = 0, side = 0, choice = 0, score = 0;
    bool ran = false;
};

PreparedSearch prepared;
// Set by StopSearch from any thread; read by the running search at every position.
std::atomic<bool> stopRequested{false};

}  // namespace

extern "C" {

void PrepareSearch(void) {
    stopRequested.store(false);
    prepared.searcher.reset();
    kestrune::Searcher& searcher = prepared.searcher.emplace();
    // Positions recur one half-move before the evaluations from three half-moves on.
    if (Opt[18] >= 3) searcher.keepChildScores(Opt[18] >= 5 ? 16 : Opt[18] == 4 ? 13 : 10);
    searcher.stopWhen(stopRequested);
    prepared.depth = Opt[18];
    prepared.bound = GDT;
    prepared.side = BlackOrWhite;
    prepared.choice = Determin;
    prepared.ran = false;
}

void RunSearch(void) {
    if (!prepared.searcher || prepared.ran) return;
    prepared.score =
        prepared.searcher->search(prepared.depth, prepared.bound, prepared.side, prepared.choice);
    prepared.ran = true;
}

void StopSearch(void) { stopRequested.store(true); }

int FinishSearch(void) {
    if (!prepared.searcher) return 0;
    const bool found = prepared.ran && !prepared.searcher->stopped();
    if (found) {
        Determin = prepared.choice;
        prepared.searcher->publish();
    }
    prepared.searcher.reset();
    return found ? prepared.score : 0;
}

int SuperIntellect(int) {
    PrepareSearch();
    RunSearch();
    return FinishSearch();
}

}  // extern "C"
