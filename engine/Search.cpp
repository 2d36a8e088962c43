// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the computer's move: negamax over all legal moves in scan order (from-square,
// then to-square) with one cut-off bound, the bound of each level being minus the best score of
// the level above.
#include <optional>

#include "engine/ChildScoreCache.h"
#include "engine/OrdinaryEvaluation.h"
#include "engine/Searcher.h"
#include "engine/kestrune.h"

namespace kestrune {
namespace {
constexpr int NoScore = -9999;
constexpr int Mated = -9998;
}  // namespace

bool Searcher::replay(const ChildScores& scores, int bound, int& result) {
    int best = NoScore, boundBefore = 0, tried = 0;
    bool cut = false;
    while (tried < scores.stored && !cut) {
        boundBefore = -best;
        const int score = scores.score[tried++];
        if (score <= best) continue;
        best = score;
        cut = score >= bound;
    }
    // Without a cut-off only all the moves decide, and only by a score found.
    if ((!cut && !scores.complete) || best == NoScore) return false;
    boundWritten_ = true;
    lastBound_ = boundBefore;
    evaluations_ += tried;
    trace_.addPacked(cut ? scores.trace[tried - 1] : scores.endTrace);
    result = best;
    return true;
}

int Searcher::search(int depth, int bound, int side, int& choice) {
    if (stop_ && stop_->load(std::memory_order_relaxed)) {
        stopped_ = true;
        return 0;
    }
    if (depth <= 0) return evaluate(side);
    // One half-move before the evaluations, those of the positions after each move are made
    // from what this position's evaluation finds, or replayed from an earlier visit.
    std::optional<OrdinaryEvaluation> here;
    ChildScores* scores = nullptr;
    if (depth == 1 && OrdinaryEvaluation::applies(board_, rules_)) {
        if (cache_) {
            bool found = false;
            scores = &cache_->entryFor(board_, side, found);
            int result = 0;
            if (found && replay(*scores, bound, result)) return result;
        }
        here.emplace(board_, rules_);
    }
    // With an entry the trace starts empty here, so that the entry keeps this position's part.
    const SearchTrace outer = trace_;
    if (scores) trace_ = SearchTrace{};
    const int result = searchMoves(depth, bound, side, choice, here ? &*here : nullptr, scores);
    if (scores) trace_.addPacked(outer.packed());
    return result;
}

int Searcher::searchMoves(int depth, int bound, int side, int& choice,
                          const OrdinaryEvaluation* here, ChildScores* scores) {
    const int enemy = other(side);
    SideMoves moves(board_, rules_, side, here ? here->reaches() : nullptr);
    int best = NoScore, chosen = 0, index = 0;
    bool improved = false;

    // Tries one legal move; true when it reaches the bound.
    const auto tryMove = [&](int from, int to) {
        boundWritten_ = true;
        lastBound_ = -best;
        const int move = index++;
        int score;
        if (scores && move < scores->stored) {
            ++evaluations_;
            score = scores->score[move];
            trace_.addPacked(scores->trace[move]);
        } else if (here && OrdinaryEvaluation::appliesAfter(board_, rules_, from, to)) {
            ++evaluations_;
            score = -here->scoreAfter(from, to, trace_);
        } else {
            const Trial trial = board_.play(from, to);
            int unused = 0;
            score = -search(depth - 1, -best, enemy, unused);
            board_.undo(trial);
        }
        if (scores) scores->keep(move, score, trace_);
        if (score <= best) return false;
        improved = true;
        chosen = from * 64 + to;
        best = score;
        return score >= bound;
    };

    const Bits enemyPassPawns = board_.pieces(enemy, Pawn) & rules_.passOffer[enemy];
    for (Bits pieces = board_.side(side); pieces; pieces &= pieces - 1) {
        const int from = lowest(pieces);
        const int kind = kindOf(board_.code(from));
        // The generators run for this piece offer the en-passant target: its own, or for a king
        // the attacked-square scan over every enemy pawn.
        if ((kind == Pawn && (rules_.passOffer[side] & bit(from))) ||
            (kind == King && enemyPassPawns))
            trace_.passOffered = true;
        const Bits listed = moves.listed(from, trace_);
        if (!trace_.passOffered && enemyPassPawns && board_.kings(side)) {
            // The check test of each listed target may run such an enemy pawn's generator.
            for (Bits t = listed; t; t &= t - 1) {
                const TrialCheck test = moves.trialCheck(from, lowest(t));
                if (test.reachedPassPawn) trace_.passOffered = true;
                if (!test.leavesCheck && tryMove(from, lowest(t))) return choice = chosen, best;
            }
            continue;
        }
        const Bits legal = moves.legal(from, listed);
        // Two half-moves before the evaluations the positions after these moves look up their
        // kept scores: their entries are asked for at once, to arrive together.
        if (cache_ && depth == 2)
            for (Bits t = legal; t; t &= t - 1)
                cache_->prefetch(board_.setsAfter(from, lowest(t)), enemy);
        for (Bits t = legal; t; t &= t - 1)
            if (tryMove(from, lowest(t))) return choice = chosen, best;
    }
    if (scores && !scores->closed && scores->stored == index) {
        scores->complete = true;
        scores->endTrace = trace_.packed();
    }
    if (!improved) best = board_.inCheck(side) ? Mated : 0;
    choice = chosen;
    return best;
}

}  // namespace kestrune
