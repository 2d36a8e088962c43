// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameLine.h"

#include <algorithm>
#include <vector>

#include "engine/kestrune.h"
#include "game/GameEndCause.h"
#include "game/GameState.h"
#include "game/MoveList.h"
#include "game/TakeBackMove.h"

namespace {

// Keeps one LinePosition per half-move step, line[0] standing for step first, so steps later than
// the engine's current one stay available. SyncGameLine compares the engine state with the line
// and, where they differ, takes half-moves back until they meet, then stores the new tail.
// PlayLineFrom goes the other way, from a stored step into the engine, StepRecords and the move
// list. GameLineAt and PlayLineFrom do not check their step, which must lie between GameLineFirst
// and GameLineLast.
int first = 0;
std::vector<LinePosition> line(1);
std::vector<std::string> firstEntries;  // the move list at the first step

std::vector<std::string> MoveListEntries() {
    std::vector<std::string> entries;
    for (int i = 0; i < MoveListCount(); ++i) entries.push_back(MoveListEntry(i));
    return entries;
}

void ShowMoveList(const std::vector<std::string>& entries) {
    MoveListClear();
    for (const std::string& entry : entries) MoveListAdd(entry);
    if (!entries.empty()) MoveListShowEntry(static_cast<int>(entries.size()) - 1);
}

std::string RecordBefore(int step) {
    const bool known = step > 0 && step <= static_cast<int>(StepRecords.size());
    return known ? StepRecords[step - 1] : std::string();
}

// The engine state as a position of the line.
LinePosition CurrentPosition() {
    LinePosition p;
    p.position = CapturePosition();
    // These fields get fixed values, so a LinePosition is not an exact copy of the state;
    // SyncGameLine makes its own capture to restore from.
    p.position.numbHfStep = 0;
    p.position.start = -2;
    std::fill(std::begin(p.position.targets), std::end(p.position.targets), -1);
    p.inCheck = HaveYouCheck(BlackOrWhite);
    p.record = RecordBefore(How_Many_Steps);
    p.entryCount = MoveListCount();
    p.lastEntry = p.entryCount > 0 ? MoveListEntry(p.entryCount - 1) : std::string();
    return p;
}

bool SamePosition(const SavedPosition& a, const SavedPosition& b) {
    return std::equal(std::begin(a.board), std::end(a.board), std::begin(b.board)) &&
           a.howManySteps == b.howManySteps && a.blackOrWhite == b.blackOrWhite &&
           std::equal(std::begin(a.kingFlag), std::end(a.kingFlag), std::begin(b.kingFlag)) &&
           std::equal(std::begin(a.rookFlag), std::end(a.rookFlag), std::begin(b.rookFlag));
}

// Whether the line holds `position` at its step, reached by the half-moves StepRecords holds.
bool LineAgrees(const LinePosition& position) {
    const int step = position.position.howManySteps;
    if (step < first || step > GameLineLast()) return false;
    if (!SamePosition(GameLineAt(step).position, position.position)) return false;
    // Starts at first + 1 because record k belongs to the half-move that led into step k. Two move
    // orders reaching the same board therefore count as different lines.
    for (int k = first + 1; k <= step; ++k)
        if (GameLineAt(k).record != RecordBefore(k)) return false;
    return true;
}

}  // namespace

void SyncGameLine() {
    LinePosition now = CurrentPosition();
    if (LineAgrees(now)) {
        // The same position may have a new status (a resignation) or a new move list entry.
        line[now.position.howManySteps - first] = std::move(now);
        return;
    }
    const SavedPosition state = CapturePosition();
    const std::vector<std::string> entries = MoveListEntries();
    std::vector<LinePosition> back{std::move(now)};
    while (!LineAgrees(back.back()) && TakeBackHalfMove()) back.push_back(CurrentPosition());
    const int reached = How_Many_Steps;
    if (LineAgrees(back.back())) {
        // Drops the step reached as well, since back holds it again. With first 0, a line up to
        // step 10 and a different half-move 7, the walk stops at 6, steps 0 to 5 stay, and 6 and 7
        // are appended.
        line.resize(reached - first);
    } else {
        line.clear();
        first = reached;
        firstEntries = MoveListEntries();
    }
    for (auto it = back.rbegin(); it != back.rend(); ++it) line.push_back(std::move(*it));
    ApplyPosition(state);
    ShowMoveList(entries);
}

int GameLineFirst() { return first; }
int GameLineLast() { return first + static_cast<int>(line.size()) - 1; }
const LinePosition& GameLineAt(int step) { return line[step - first]; }

void PlayLineFrom(int step) {
    ApplyPosition(GameLineAt(step).position);
    GameEndCause = EndCause::None;  // an end found by a rule belonged to the position left
    std::vector<std::string> entries = firstEntries;
    for (int k = first + 1; k <= step; ++k) {
        const LinePosition& p = GameLineAt(k);
        if (k <= static_cast<int>(StepRecords.size())) StepRecords[k - 1] = p.record;
        // Steps with an equal entryCount rewrite the same last entry; a larger count opens a new
        // one.
        entries.resize(p.entryCount);
        if (p.entryCount > 0) entries.back() = p.lastEntry;
    }
    ShowMoveList(entries);
}

// Keeps the given step itself: with first 0, step 4 leaves five positions.
void CutGameLine(int step) { line.resize(step - first + 1); }

// Leaves one placeholder, so the line is not empty and GameLineLast gives 0.
void ResetGameLine() {
    first = 0;
    line.assign(1, LinePosition{});
    line[0].position.howManySteps = -1;  // agrees with no state
    firstEntries.clear();
}
