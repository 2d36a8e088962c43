// The search for the computer's move: negamax over all legal moves with one cut-off bound.
#include "engine/kestrune.h"

namespace {
constexpr int NoScore = -9999;
constexpr int Mated = -9998;
}  // namespace

extern "C" {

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

}  // extern "C"
