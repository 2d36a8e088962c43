// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game against the computer at level 2, played with clicks on the real window: the
// player's moves are picked from the legal ones by a fixed sequence of numbers, the computer
// answers within each click. The game must end (mate, stalemate or the half-move limit), and
// every move the computer made must have been legal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/kestrune.h"
#include "game/GameState.h"
#include "game/TakeBackMove.h"
#include "platform/BackgroundWork.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Position.h"

namespace {

using namespace tavlorex::test;

// Clicks a square, and waits for the computer's answer when the click asked for one.
void ClickAndAnswer(CChessDlg& window, int square) {
    ClickSquare(window, square);
    ui::test::FinishBackgroundWork();
}

class FullGameTest : public GameFixture {};

TEST_F(FullGameTest, AGameAgainstTheComputerRunsToItsEnd) {
    Computer = 1;
    BW = 0;  // the computer plays Black
    Opt[SearchDepth] = Deep_Look = 2;
    Opt[MaxHalfMoves] = 160;
    Opt[AskPromotionWhite] = 0;
    std::uint32_t seed = 20250718;
    std::string outcome;
    int stepsAtEnd = 0;
    int computerMoves = 0;

    while (How_Many_Steps < Opt[MaxHalfMoves]) {
        const std::vector<int> playerMoves = LegalMovesInEngine();
        ASSERT_FALSE(playerMoves.empty());
        seed = seed * 1664525u + 1013904223u;
        const int move = playerMoves[(seed >> 8) % playerMoves.size()];

        // Play the turn ahead on the engine state to learn whether it ends the game, checking the
        // computer's choice against its legal moves; then take it back.
        const GameView before = GameView::Take();
        PlayHalfMove(move / 64, move % 64);
        int turn = 1;
        if (Check < 2 && How_Many_Steps < Opt[MaxHalfMoves]) {
            const std::vector<int> replies = LegalMovesInEngine();
            GDT = 9999;
            SuperIntellect(0);
            Opt[SearchDepth] = Deep_Look;
            ASSERT_NE(std::find(replies.begin(), replies.end(), Determin), replies.end())
                << "the computer chose " << Determin << " at half-move " << How_Many_Steps;
            PlayHalfMove(Determin / 64, Determin % 64);
            ++turn;
        }
        const bool ends = Check >= 2;
        std::vector<std::string> expectedRecords(StepRecords.begin() + before.engine.howManySteps,
                                                 StepRecords.begin() + How_Many_Steps);
        while (turn-- > 0) TakeBackHalfMove();
        ASSERT_EQ(before.DifferencesTo(GameView::Take()), "");

        if (ends)
            user.RunDialog(IDD_GAME_RESULT,
                           [&](ui::test::DialogDriver& d) {
                               outcome = d.dialog().GetEdit(IDC_RESULT_EVENT).Text();
                               stepsAtEnd = How_Many_Steps;
                               std::vector<std::string> made(StepRecords.begin() +
                                                                 before.engine.howManySteps,
                                                             StepRecords.begin() + How_Many_Steps);
                               EXPECT_EQ(made, expectedRecords);
                               d.Click(IDOK);
                           })
                .AnswerMessage(ui::AnswerNo, "Позиция на доске не сохранена.Сохранить позицию?");
        ClickAndAnswer(*window, move / 64);
        ClickAndAnswer(*window, move % 64);
        if (ends) break;
        computerMoves += static_cast<int>(expectedRecords.size()) - 1;
        const std::vector<std::string> made(StepRecords.begin() + before.engine.howManySteps,
                                            StepRecords.begin() + How_Many_Steps);
        ASSERT_EQ(made, expectedRecords) << "half-move " << before.engine.howManySteps;
    }

    EXPECT_GT(computerMoves, 0);
    if (outcome.empty()) {
        // The limit: the next click only says so.
        EXPECT_EQ(How_Many_Steps, Opt[MaxHalfMoves]);
        user.AnswerMessage(ui::AnswerOk);
        ui::test::ClickAt(*window, 100, 100);
        EXPECT_EQ(user.Messages().back().title, "Внимание!");
    } else {
        EXPECT_TRUE(outcome.ends_with(" на " + std::to_string((stepsAtEnd - 1) / 2 + 1) + " ходу."))
            << outcome;
        EXPECT_TRUE(outcome.find("объявлен мат") != std::string::npos ||
                    outcome.find("объявлен пат") != std::string::npos)
            << outcome;
        EXPECT_EQ(How_Many_Steps, 0);  // the new game that followed
    }
}

}  // namespace
