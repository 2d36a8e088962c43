// SPDX-License-Identifier: GPL-3.0-or-later
// Draws by rule: a dead position, threefold and fivefold repetition with the exact position
// identity, the fifty- and seventy-five-move rules, automatic or on claim, and their summaries.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/kestrune.h"
#include "files/LoadGameFiles.h"
#include "files/SaveGameFiles.h"
#include "game/DrawByRule.h"
#include "game/GameEndCause.h"
#include "game/MatingMaterial.h"
#include "game/PositionHistory.h"
#include "game/TakeBackMove.h"
#include "res/resource.h"
#include "settings/ProgramOptions.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Position.h"

namespace {

using namespace tavlorex::test;

class DrawByRuleTest : public GameFixture {
protected:
    // Clicks a half-move on the board as a player does (the rules then judge the game).
    void Click(const char* from, const char* to) {
        for (const char* name : {from, to}) {
            const int s = SquareOf(name);
            ui::test::ClickAt(*window, 45 + 40 * (s % 8) + 20, 45 + 40 * (s / 8) + 20);
        }
    }
    // Clicks the half-moves "g1f3 g8f6 ..." in turn.
    void ClickAll(const std::string& moves) {
        for (std::size_t at = 0; at + 4 <= moves.size(); at += 5)
            Click(moves.substr(at, 2).c_str(), moves.substr(at + 2, 2).c_str());
    }
    // The next summary must read `outcome`; the ended game is then left on the board.
    void ExpectSummary(const std::string& outcome) {
        user.RunDialog(IDD_GAME_RESULT,
                       [outcome](ui::test::DialogDriver& d) {
                           EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(), outcome);
                           d.Click(IDOK);
                       })
            .AnswerMessage(ui::AnswerCancel, "Позиция на доске не сохранена.Сохранить позицию?");
    }
};

const char* const KnightShuffle = "g1f3 g8f6 f3g1 f6g8 ";

TEST(MatingMaterialTest, DeadPositionsAndFlagFallMaterial) {
    struct Case {
        const char* fen;
        bool dead;
        bool whiteCanMate, blackCanMate;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true, false, false},       // king against king
        {"4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", true, false, false},     // and a bishop
        {"4k3/8/8/8/8/8/8/1N2K3 b - - 0 1", true, false, false},     // and a knight
        {"4k3/8/8/8/8/8/8/1NN1K3 w - - 0 1", false, true, false},    // two knights can mate
        {"2b1k3/8/8/8/8/8/8/2B1K3 w - - 0 1", false, false, false},  // bishops on both colours
        {"3bk3/8/8/8/8/8/8/2B1K3 w - - 0 1", true, false, false},    // both on dark squares
        {"4k3/8/8/8/8/8/8/B1B1K3 w - - 0 1", true, true, false},     // two of one colour
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", false, true, false},     // a pawn is left
        {"4k3/8/8/8/8/8/8/1n2KB2 w - - 0 1", false, false, false},   // knight against bishop
        {"4k3/8/8/8/8/8/8/4K2R b - - 0 1", false, true, false},      // a rook
        {"4k3/7q/8/8/8/8/8/4K3 w - - 0 1", false, false, true},      // a queen
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetUpPosition(c.fen)) << c.fen;
        EXPECT_EQ(IsDeadPosition(Chess_Board), c.dead) << c.fen;
        EXPECT_EQ(HasMatingMaterial(Chess_Board, 1), c.whiteCanMate) << c.fen;
        EXPECT_EQ(HasMatingMaterial(Chess_Board, 0), c.blackCanMate) << c.fen;
    }
}

TEST_F(DrawByRuleTest, TheCaptureThatLeavesKingAgainstKingEndsTheGame) {
    StartFrom("4k3/8/8/8/8/8/3q4/4K3 w - - 0 30");
    ExpectSummary("Ничья: недостаточно материала для мата на 30 ходу.");
    Click("e1", "d2");
    EXPECT_EQ(GameEndCause, EndCause::DeadPosition);
    EXPECT_EQ(user.DialogsRun(), std::vector<int>{IDD_GAME_RESULT});
    // The ended game stays on the board for looking at: no piece moves any more.
    user.AnswerMessage(ui::AnswerNo, "Партия окончена. Начать новую игру?");
    ui::test::ClickAt(*window, 45 + 40 * 4 + 20, 45 + 20);
    EXPECT_EQ(How_Many_Steps, 59);
}

TEST_F(DrawByRuleTest, TheThirdOccurrenceOfAPositionEndsTheGame) {
    ClickAll(std::string(KnightShuffle) + "g1f3 g8f6 f3g1");
    EXPECT_EQ(GameEndCause, EndCause::None);
    EXPECT_EQ(CurrentRuleCounts().repetitions, 2);  // the position after 1. Nf3 Nf6 2. Ng1
    ExpectSummary("Ничья: троекратное повторение позиции на 4 ходу.");
    Click("f6", "g8");
    EXPECT_EQ(GameEndCause, EndCause::Threefold);
    EXPECT_EQ(How_Many_Steps, 8);
}

TEST_F(DrawByRuleTest, PositionsDifferInTheirCastlingRights) {
    StartFrom("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // The first shuffle loses the short castlings: the start position never comes back.
    // (Counting the rights out, the start position would occur for the third time now.)
    const std::string shuffle = "h1h2 h8h7 h2h1 h7h8 ";
    ClickAll(shuffle + shuffle);
    EXPECT_EQ(GameEndCause, EndCause::None);
    EXPECT_EQ(CurrentRuleCounts().repetitions, 2);
    ExpectSummary("Ничья: троекратное повторение позиции на 5 ходу.");
    ClickAll("h1h2 h8h7 ");
    EXPECT_EQ(GameEndCause, EndCause::Threefold);
}

TEST_F(DrawByRuleTest, AnEnPassantCaptureCountsOnlyWhenItIsLegal) {
    struct Case {
        const char* what;
        const char* fen;
        const char* kingMoves;  // back to the position after e2-e4 by two ways (and again)
        int drawnAtHalfMove;
        const char* outcome;
    };
    // After e2-e4 the pawn on f4 stands beside it: the position after e2-e4 occurs again later,
    // but without the en-passant capture.
    const Case cases[] = {
        {"legal", "4k3/8/8/8/5p2/8/4P3/4K3 w - - 0 1",
         "e8d8 e1d1 d8e8 d1e1 e8f8 e1f1 f8e8 f1e1 e8d8 e1d1 d8e8 d1e1 ", 13,
         "Ничья: троекратное повторение позиции на 7 ходу."},
        // Taking would open the fourth rank to the rook: there is no such possibility.
        {"pinned", "8/8/8/8/k4p1R/8/4P3/4K3 w - - 0 1", "a4a5 e1d1 a5a4 d1e1 a4a3 e1f1 a3a4 f1e1 ",
         9, "Ничья: троекратное повторение позиции на 5 ходу."},
    };
    for (const Case& c : cases) {
        StartFrom(c.fen);
        How_Many_Steps = 0;
        ForgetPositionHistory();
        ExpectSummary(c.outcome);
        ClickAll(std::string("e2e4 ") + c.kingMoves);
        EXPECT_EQ(How_Many_Steps, c.drawnAtHalfMove) << c.what;
        EXPECT_EQ(GameEndCause, EndCause::Threefold) << c.what;
        GameEndCause = EndCause::None;
    }
}

TEST_F(DrawByRuleTest, TakenBackPositionsDoNotCount) {
    ClickAll(std::string(KnightShuffle) + "g1f3 g8f6 f3g1");
    for (int i = 0; i < 3; ++i) ui::test::SendCommand(*window, IDC_TAKE_BACK);
    ASSERT_EQ(How_Many_Steps, 4);
    // Each position played again replaces the one taken back.
    ClickAll("g1f3 g8f6 f3g1");
    EXPECT_EQ(GameEndCause, EndCause::None);
    ExpectSummary("Ничья: троекратное повторение позиции на 4 ходу.");
    Click("f6", "g8");
    EXPECT_EQ(GameEndCause, EndCause::Threefold);
    // Taking the last half-move back lets the game go on.
    ui::test::SendCommand(*window, IDC_TAKE_BACK);
    EXPECT_EQ(GameEndCause, EndCause::None);
    Click("f6", "e4");
    EXPECT_EQ(How_Many_Steps, 8);
}

TEST_F(DrawByRuleTest, ALoadedGameCountsThePositionsOfItsWholeRecord) {
    ClickAll(std::string(KnightShuffle) + "g1f3 g8f6");
    ASSERT_TRUE(SaveGameFiles(InFolder("shuffle.chp")));
    ui::test::SendCommand(*window, ID_NEW_GAME);
    ASSERT_EQ(How_Many_Steps, 0);
    ASSERT_TRUE(LoadGameFiles(InFolder("shuffle.chp")));
    EXPECT_EQ(CurrentRuleCounts().repetitions, 2);
    Click("f3", "g1");
    ExpectSummary("Ничья: троекратное повторение позиции на 4 ходу.");
    Click("f6", "g8");
    EXPECT_EQ(GameEndCause, EndCause::Threefold);
}

// Plays "e1f1 e8f8 ..." through the program's own move execution.
void PlayAll(const std::string& moves) {
    for (std::size_t at = 0; at + 4 <= moves.size(); at += 5)
        PlayHalfMove(moves.substr(at, 2).c_str(), moves.substr(at + 2, 2).c_str());
}

// Plays `count` half-moves with neither a capture nor a pawn move, each to a position not in
// `seen`, without mate or stalemate.
void PlayQuietHalfMoves(int count, std::set<std::string>& seen) {
    for (int made = 0; made < count; ++made) {
        bool played = false;
        for (int from = 0; from < 64 && !played; ++from) {
            const int code = Chess_Board[from];
            if (code <= 2 || code % 2 != BlackOrWhite) continue;
            ClearOurArray();
            if (InitOurArray(CheckCorrect(from), from) == 0) continue;
            std::vector<int> targets;
            for (int slot = 0; slot < How_Many_Checking_Fields; ++slot)
                if (Array_Move_Figure[slot] != -1 && Chess_Board[Array_Move_Figure[slot]] == 0)
                    targets.push_back(Array_Move_Figure[slot]);
            for (int to : targets) {
                PlayHalfMove(from, to);
                if (Check < 2 && seen.insert(PositionFen()).second) {
                    played = true;
                    break;
                }
                TakeBackHalfMove();
            }
        }
        ASSERT_TRUE(played) << "no quiet half-move left after " << made;
    }
}

TEST_F(DrawByRuleTest, TheMoveCountResetsOnACaptureAndOnAPawnMove) {
    StartFrom("r3k3/8/8/8/8/8/3P4/R3K3 w - - 0 1");
    How_Many_Steps = 0;
    ForgetPositionHistory();
    PlayAll("e1f1 e8f8 f1e1 f8e8 ");
    EXPECT_EQ(CurrentRuleCounts().quietHalfMoves, 4);
    PlayAll("d2d4 ");
    EXPECT_EQ(CurrentRuleCounts().quietHalfMoves, 0);
    PlayAll("e8f8 e1f1 f8e8 ");
    EXPECT_EQ(CurrentRuleCounts().quietHalfMoves, 3);
    PlayAll("a1a8 ");
    EXPECT_EQ(CurrentRuleCounts().quietHalfMoves, 0);
    PlayAll("e8e7 ");
    EXPECT_EQ(CurrentRuleCounts().quietHalfMoves, 1);
}

TEST_F(DrawByRuleTest, FiftyMovesEndTheGameOrMayBeClaimedAndSeventyFiveAlwaysEndIt) {
    for (const int onClaim : {0, 1}) {
        ProgramOpt.numbers[DrawClaims] = onClaim;
        StartFrom("r3k1r1/8/8/8/8/8/8/R3K1R1 w - - 0 1");
        How_Many_Steps = 0;
        ForgetPositionHistory();
        std::set<std::string> seen{PositionFen()};
        PlayQuietHalfMoves(99, seen);
        EXPECT_EQ(AutomaticDraw(), EndCause::None) << onClaim;
        EXPECT_EQ(ClaimableDraw(), EndCause::None) << onClaim;
        PlayQuietHalfMoves(1, seen);
        EXPECT_EQ(AutomaticDraw(), onClaim ? EndCause::None : EndCause::FiftyMoves) << onClaim;
        EXPECT_EQ(ClaimableDraw(), EndCause::FiftyMoves) << onClaim;
        PlayQuietHalfMoves(49, seen);
        EXPECT_EQ(AutomaticDraw(), onClaim ? EndCause::None : EndCause::FiftyMoves) << onClaim;
        PlayQuietHalfMoves(1, seen);
        EXPECT_EQ(AutomaticDraw(), EndCause::SeventyFiveMoves) << onClaim;
    }
}

TEST_F(DrawByRuleTest, OnClaimTheDrawButtonEndsARepetitionWithoutAsking) {
    ProgramOpt.numbers[DrawClaims] = 1;
    // Without a valid claim the button offers a draw as before.
    user.AnswerMessage(ui::AnswerCancel, "Вы действительно согласны на ничью?");
    ui::test::SendCommand(*window, IDC_DRAW);
    ClickAll(std::string(KnightShuffle) + KnightShuffle);
    EXPECT_EQ(GameEndCause, EndCause::None);
    EXPECT_EQ(CurrentRuleCounts().repetitions, 3);
    ExpectSummary("Ничья: троекратное повторение позиции на 4 ходу.");
    ui::test::SendCommand(*window, IDC_DRAW);
    EXPECT_EQ(GameEndCause, EndCause::Threefold);
    EXPECT_EQ(user.Messages().size(), 2u);  // the first question and the save question
    // Fivefold repetition ends the game by itself.
    ui::test::SendCommand(*window, IDC_TAKE_BACK);
    ClickAll(std::string("f6g8 ") + KnightShuffle + "g1f3 g8f6 f3g1");
    EXPECT_EQ(GameEndCause, EndCause::None);
    ExpectSummary("Ничья: пятикратное повторение позиции на 8 ходу.");
    Click("f6", "g8");
    EXPECT_EQ(GameEndCause, EndCause::Fivefold);
}

TEST(GameEndCauseTest, ATournamentCountsDrawsByRuleAsDrawsAndALostFlagAsALoss) {
    struct Case {
        EndCause cause;
        int check, status;
    };
    const Case cases[] = {
        {EndCause::None, 3, 3},         {EndCause::Threefold, 0, 5},
        {EndCause::DeadPosition, 1, 5}, {EndCause::SeventyFiveMoves, 0, 5},
        {EndCause::TimeLost, 1, 4},     {EndCause::TimeDrawn, 0, 5},
    };
    const int savedCheck = Check;
    for (const Case& c : cases) {
        GameEndCause = c.cause;
        Check = c.check;
        EXPECT_EQ(ResultStatus(), c.status) << static_cast<int>(c.cause);
    }
    GameEndCause = EndCause::None;
    Check = savedCheck;
}

}  // namespace
