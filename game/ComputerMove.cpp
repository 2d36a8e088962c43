// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ComputerMove.h"

#include "engine/kestrune.h"
#include "game/ExternalOpponent.h"
#include "game/GameClock.h"
#include "game/HalfMove.h"
#include "game/Opponent.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "window/BoardGeometry.h"
#include "window/MainWindow.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// What the last choice was asked for, to ask it again.
std::function<void(int)> choiceUse;

// The board's squares, where the wait cursor stands while the computer thinks.
constexpr ui::Rect kBoardArea{kBoardOrigin, kBoardOrigin, kBoardOrigin + 8 * kSquareSize,
                              kBoardOrigin + 8 * kSquareSize};

int LegalOrNone(int move) {
    const bool legal = move >= 0 && move < 64 * 64 && StepCorrect(move / 64, move % 64) == 1;
    return legal ? move : -1;
}

// Asks the opponent; `use` gets its move if it is legal, else -1, on the window thread.
void Ask(ComputerQuestion question, std::function<void(int)> use) {
    // First: a change of opponent takes back what the old one was asked, the thinking included.
    UseChosenOpponent();
    AskedOfComputer = question;
    ClockFollowsState();
    ShowComputerThinking(true);
    CurrentOpponent().Ask([use = std::move(use)](int move) {
        AskedOfComputer = ComputerQuestion::None;
        ShowComputerThinking(false);
        use(LegalOrNone(move));
    });
}

void PlayAnswer(int move) {
    Opt[SearchDepth] = Deep_Look;
    if (move >= 0)
        MakeHalfMove(move / 64, move % 64, CurrentOpponent().AnswerPromotion(), MoveBy::Computer);
}

// What a search writes besides its choice: the bound, the count, the generators' scratch. The
// board, the generators per square and the side are put back by the engine itself.
struct SearchTraces {
    int gdt = GDT, determin = Determin, howPositions = How_Positions, taking2 = Taking2;
    int checkingFields = How_Many_Checking_Fields, isItQueen = IsItQueen, canIClear = Can_I_Clear;
    int depth = Opt[SearchDepth];
    std::array<int, 4> castle = std::to_array(Castle);
    std::array<int, 29> targets = std::to_array(Array_Move_Figure);
    std::array<int, 64> fight = std::to_array(Fight);

    void Restore() const {
        GDT = gdt;
        Determin = determin;
        How_Positions = howPositions;
        Taking2 = taking2;
        How_Many_Checking_Fields = checkingFields;
        IsItQueen = isItQueen;
        Can_I_Clear = canIClear;
        Opt[SearchDepth] = depth;
        std::ranges::copy(castle, Castle);
        std::ranges::copy(targets, Array_Move_Figure);
        std::ranges::copy(fight, Fight);
    }
};

}  // namespace

void ShowComputerThinking(bool thinking) {
    if (!MainWnd) return;
    MainWnd->GetEdit(IDC_STATUS).SetText(thinking ? "Идет оценка..." : "");
    MainWnd->SetClientCursor(thinking ? IDCUR_WAIT : 0, kBoardArea);
    DrawBoard();
}

void StartComputerMove() {
    if (AskedOfComputer != ComputerQuestion::None) return;
    Ask(ComputerQuestion::Move, PlayAnswer);
}

void AskComputerChoice(std::function<void(int move)> use) {
    if (AskedOfComputer != ComputerQuestion::None) return;
    choiceUse = use;
    // The legality test of the answer writes the generators' scratch too; all of it goes back.
    Ask(ComputerQuestion::Choice, [before = SearchTraces{}, use = std::move(use)](int move) {
        before.Restore();
        use(move);
    });
}

ComputerQuestion StopComputerThinking() {
    const ComputerQuestion was = AskedOfComputer;
    if (was == ComputerQuestion::None) return was;
    CurrentOpponent().Cancel();
    AskedOfComputer = ComputerQuestion::None;
    ClockFollowsState();
    ShowComputerThinking(false);
    return was;
}

void AskAgain(ComputerQuestion question) {
    if (question == ComputerQuestion::Move) StartComputerMove();
    if (question == ComputerQuestion::Choice && choiceUse) AskComputerChoice(choiceUse);
}
