// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Review.h"

#include <algorithm>

#include "engine/kestrune.h"
#include "formats/RecordLine.h"
#include "game/ComputerTurn.h"
#include "game/GameClock.h"
#include "game/GameLine.h"
#include "game/GameState.h"
#include "game/MoveList.h"
#include "game/NewGameCommand.h"
#include "platform/MessageBox.h"
#include "settings/OptionIndex.h"
#include "window/MainWindow.h"

namespace {

// The step shown, -1 for the game's own position; valid only while the game stands at
// `shownOf` half-moves, so that a game changed by any other way shows its own position.
int shown = -1;
int shownOf = -1;

bool Reviewable() { return GameMode != GameModeTutorial; }

// Whether half-move `step` - 1 of the line can be made again: it is in the line and below the
// half-move limit.
bool CanReplay(int step) {
    // Replaying changes the game, which nothing may do while the computer thinks.
    return !ComputerThinking() && step <= GameLineLast() && step <= Opt[MaxHalfMoves] &&
           step <= static_cast<int>(StepRecords.size());
}

// Shows position `step` (clamped to the line up to the game's own position), with its move
// list entry as the current one.
void Show(int step) {
    step = std::clamp(step, GameLineFirst(), How_Many_Steps);
    shown = step < How_Many_Steps ? step : -1;
    shownOf = How_Many_Steps;
    MoveListShowEntry(GameLineAt(step).entryCount - 1);
    DrawBoard();
}

// Makes position `step` of the line the game's own and shows it.
void PlayFrom(int step) {
    PlayLineFrom(step);
    ClockFollowsGame();
    EndReview();
    DrawBoard();
}

bool Ask(const char* question) {
    return ui::ShowMessage(question, "Подтвердите ваш выбор", ui::Buttons::YesNo,
                           ui::Icon::Question, MainWnd) == ui::AnswerYes;
}

}  // namespace

int ShownStep() {
    if (!Reviewable() || shown < 0 || shownOf != How_Many_Steps) return How_Many_Steps;
    // A line not yet brought up to date may start after the game's step.
    return std::min(std::max(shown, GameLineFirst()), How_Many_Steps);
}

ShownPosition CurrentShownPosition() {
    ShownPosition s;
    s.step = How_Many_Steps;
    if (!Reviewable()) {
        std::copy(std::begin(Chess_Board), std::end(Chess_Board), s.board.begin());
        return s;
    }
    SyncGameLine();
    s.step = ShownStep();
    s.past = s.step != How_Many_Steps;
    const LinePosition& p = GameLineAt(s.step);
    std::copy(std::begin(p.position.board), std::end(p.position.board), s.board.begin());
    if (const auto record = ParseRecordLine(p.record)) {
        s.lastFrom = record->from;
        s.lastTo = record->to;
    }
    if (p.inCheck != 0) {
        const int king = p.position.blackOrWhite == 1 ? 11 : 12;
        const auto at = std::find(s.board.begin(), s.board.end(), king);
        if (at != s.board.end()) s.checkedKing = static_cast<int>(at - s.board.begin());
    }
    return s;
}

bool ShowingPastPosition() { return ShownStep() != How_Many_Steps; }

void ReviewFirst() {
    if (!ReviewBackAllowed()) return;
    Show(GameLineFirst());
}

void ReviewBack() {
    if (!ReviewBackAllowed()) return;
    Show(ShownStep() - 1);
}

void ReviewForward() {
    if (!ReviewForwardAllowed()) return;
    const int step = ShownStep();
    if (step < How_Many_Steps)
        Show(step + 1);
    else
        PlayFrom(step + 1);
}

void ReviewLast() {
    if (!ReviewForwardAllowed()) return;
    int last = How_Many_Steps;
    while (CanReplay(last + 1)) ++last;
    if (last == How_Many_Steps)
        Show(last);
    else
        PlayFrom(last);
}

void ReviewEntry(int index) {
    if (!Reviewable() || NumbHfStep != 0) return;
    SyncGameLine();
    for (int step = How_Many_Steps; step >= GameLineFirst(); --step) {
        if (GameLineAt(step).entryCount == index + 1) {
            Show(step);
            return;
        }
    }
}

bool ReviewBackAllowed() {
    if (!Reviewable() || NumbHfStep != 0) return false;
    SyncGameLine();
    return ShownStep() > GameLineFirst();
}

bool ReviewForwardAllowed() {
    if (!Reviewable() || NumbHfStep != 0) return false;
    SyncGameLine();
    return ShownStep() < How_Many_Steps || CanReplay(How_Many_Steps + 1);
}

bool BoardClickAllowed() {
    if (!Reviewable()) return true;
    if (ShowingPastPosition()) {
        if (!Ask("Продолжить партию с показанной позиции?\nПоследующие ходы будут удалены."))
            return false;
        SyncGameLine();
        const int step = ShownStep();
        PlayFrom(step);
        CutGameLine(step);
        return true;
    }
    if (GameIsOver()) {
        if (Ask("Партия окончена. Начать новую игру?")) NewGameCommand();
        return false;
    }
    return true;
}

void EndReview() { shown = -1; }

void KeepFinishedGame() {
    EndReview();
    DrawBoard();
}
