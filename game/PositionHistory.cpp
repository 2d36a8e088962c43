// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PositionHistory.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/kestrune.h"
#include "formats/SavedPosition.h"
#include "game/GameState.h"
#include "formats/MoveKind.h"
#include "game/PositionKey.h"
#include "formats/RecordLine.h"
#include "game/TakeBackMove.h"

namespace {

struct ReachedPosition {
    PositionKey key;
    int quietHalfMoves = 0;
};

// Entry k: the position after k half-moves. Entries below How_Many_Steps stay valid while the
// game is played and taken back; the last one is made again at every look.
std::vector<ReachedPosition> History;

std::optional<RecordLine> RecordOf(int halfMove) {
    if (halfMove < 0 || halfMove >= static_cast<int>(StepRecords.size())) return std::nullopt;
    return ParseRecordLine(StepRecords[halfMove]);
}

bool IsPawn(int code) { return code == 1 || code == 2; }

// Half-move r, made in a position with `board`, resets the count of quiet half-moves.
bool Irreversible(const RecordLine& r, const std::array<std::int8_t, 64>& board) {
    return r.captured != -1 || r.kind == PromotionMove || r.kind == EnPassantCapture ||
           IsPawn(board[r.from]);
}

// The positions of the whole record, found by taking the half-moves back on the board one by
// one and putting the position back afterwards. Half-moves whose records do not read (a game
// set up with a move number) end the walk; the positions before them stay unknown.
void Rebuild() {
    const int steps = How_Many_Steps;
    const SavedPosition onBoard = CapturePosition();
    std::vector<PositionKey> keys{CurrentPositionKey()};  // newest first
    std::vector<bool> irreversible;
    while (How_Many_Steps > 0) {
        const std::optional<RecordLine> record = RecordOf(How_Many_Steps - 1);
        if (!record || !TakeBackPosition()) break;
        keys.push_back(CurrentPositionKey());
        irreversible.push_back(Irreversible(*record, keys.back().board));
    }
    ApplyPosition(onBoard);

    const int first = steps - static_cast<int>(irreversible.size());
    History.assign(static_cast<std::size_t>(first), ReachedPosition{});
    int quiet = first == 0 ? GameStartClocks.halfMoveClock : 0;
    for (int k = first; k <= steps; ++k) {
        if (k > first) quiet = irreversible[steps - k] ? 0 : quiet + 1;
        History.push_back({keys[steps - k], quiet});
    }
}

// Adds the position on the board after the last half-move of the record.
void AppendCurrent() {
    const int n = How_Many_Steps;
    ReachedPosition reached{CurrentPositionKey(), n == 0 ? GameStartClocks.halfMoveClock : 0};
    if (n > 0) {
        const ReachedPosition& before = History[n - 1];
        const std::optional<RecordLine> record = RecordOf(n - 1);
        if (record && !Irreversible(*record, before.key.board))
            reached.quietHalfMoves = before.quietHalfMoves + 1;
    }
    History.push_back(reached);
}

}  // namespace

RuleCounts CurrentRuleCounts() {
    const int n = std::max(How_Many_Steps, 0);
    if (static_cast<int>(History.size()) > n) History.resize(n);
    if (static_cast<int>(History.size()) < n)
        Rebuild();
    else
        AppendCurrent();
    const PositionKey& now = History.back().key;
    RuleCounts counts;
    counts.repetitions = static_cast<int>(std::count_if(
        History.begin(), History.end(), [&now](const ReachedPosition& p) { return p.key == now; }));
    counts.quietHalfMoves = History.back().quietHalfMoves;
    return counts;
}

void ForgetPositionHistory() { History.clear(); }
