// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the computer's move: negamax over all legal moves in scan order (from-square,
// then to-square) with one cut-off bound, the bound of each level being minus the best score of
// the level above.
#include <optional>

#include "engine/OrdinaryEvaluation.h"
#include "engine/Searcher.h"
#include "engine/kestrune.h"

namespace kestrune {
namespace {
constexpr int NoScore = -9999;
constexpr int Mated = -9998;
}  // namespace

int Searcher::search(int depth, int bound, int side, int& choice) {
    if (depth <= 0) return evaluate(side);
    const int enemy = other(side);
    SideMoves moves(board_, rules_, side);
    int best = NoScore, chosen = 0;
    bool improved = false;
    // One half-move before the evaluations, those of the positions after each move are made
    // from what this position's evaluation finds.
    std::optional<OrdinaryEvaluation> here;
    if (depth == 1 && OrdinaryEvaluation::applies(board_, rules_)) here.emplace(board_, rules_);

    // Tries one legal move; true when it reaches the bound.
    const auto tryMove = [&](int from, int to) {
        boundWritten_ = true;
        lastBound_ = -best;
        int score;
        if (here && OrdinaryEvaluation::appliesAfter(board_, rules_, from, to)) {
            ++evaluations_;
            score = -here->scoreAfter(from, to, trace_);
        } else {
            const Trial trial = board_.play(from, to);
            int unused = 0;
            score = -search(depth - 1, -best, enemy, unused);
            board_.undo(trial);
        }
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
        for (Bits t = moves.legal(from, listed); t; t &= t - 1)
            if (tryMove(from, lowest(t))) return choice = chosen, best;
    }
    if (!improved) best = board_.inCheck(side) ? Mated : 0;
    choice = chosen;
    return best;
}

}  // namespace kestrune

extern "C" int SuperIntellect(int) {
    kestrune::Searcher searcher;
    int choice = Determin;
    const int score = searcher.search(Opt[18], GDT, BlackOrWhite, choice);
    Determin = choice;
    searcher.publish();
    return score;
}
