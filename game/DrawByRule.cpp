// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DrawByRule.h"

#include "engine/kestrune.h"
#include "game/MatingMaterial.h"
#include "game/PositionHistory.h"
#include "settings/ProgramOptions.h"

namespace {

// Tests the current position against the draw rules in a fixed order, the first that fits naming
// the cause, with the counts taken from CurrentRuleCounts.
constexpr int FiftyMoves = 100;  // in half-moves
constexpr int SeventyFiveMoves = 150;

bool DrawsOnClaim() { return ProgramOpt.numbers[DrawClaims] != 0; }

}  // namespace

EndCause AutomaticDraw() {
    if (IsDeadPosition(Chess_Board)) return EndCause::DeadPosition;
    const RuleCounts counts = CurrentRuleCounts();
    if (counts.repetitions >= 5) return EndCause::Fivefold;
    if (counts.quietHalfMoves >= SeventyFiveMoves) return EndCause::SeventyFiveMoves;
    // With claims on, 120 quiet half-moves without a repetition end nothing here; ClaimableDraw
    // reports them as FiftyMoves.
    if (DrawsOnClaim()) return EndCause::None;
    if (counts.repetitions >= 3) return EndCause::Threefold;
    if (counts.quietHalfMoves >= FiftyMoves) return EndCause::FiftyMoves;
    return EndCause::None;
}

// Does not look at DrawClaims itself.
EndCause ClaimableDraw() {
    const RuleCounts counts = CurrentRuleCounts();
    if (counts.repetitions >= 3) return EndCause::Threefold;
    if (counts.quietHalfMoves >= FiftyMoves) return EndCause::FiftyMoves;
    return EndCause::None;
}
