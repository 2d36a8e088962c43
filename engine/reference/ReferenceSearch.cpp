// SPDX-License-Identifier: GPL-3.0-or-later
// The search written the plain way: negamax over every from-to pair with one cut-off bound, each
// move judged and tried on the live engine state. The tests hold the fast search to it.
#include "engine/reference/ReferenceSearch.h"

#include "engine/kestrune.h"

namespace kestrune::reference {
namespace {
constexpr int NoScore = -9999;
constexpr int Mated = -9998;
}  // namespace

int SuperIntellect(int) {
    const int bound = GDT;
    int best = NoScore, improved = 0, choice = 0;
    const int depth = Opt[18];
    Opt[18] = depth - 1;
    if (depth <= 0) {
        Opt[18] = depth;
        return GetPositionRating();
    }
    for (int i = 0; i < 4096; ++i) {
        const int from = i / 64, to = i % 64;
        if (StepCorrect(from, to) != 1) continue;
        BlackOrWhite = BlackOrWhite == 1 ? 0 : 1;
        GDT = -best;
        const int score = -StepTesting(from, to, SuperIntellect);
        BlackOrWhite = BlackOrWhite == 1 ? 0 : 1;
        if (score > best) {
            ++improved;
            choice = i;
            best = score;
            if (score >= bound) {
                Determin = i;
                Opt[18] += 1;
                return score;
            }
        }
    }
    if (improved == 0) best = HaveYouCheck(BlackOrWhite) == 1 ? Mated : 0;
    Determin = choice;
    Opt[18] += 1;
    return best;
}

}  // namespace kestrune::reference
