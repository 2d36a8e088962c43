// SPDX-License-Identifier: GPL-3.0-or-later
// The promotion dialog with its piece pictures, and the summary of a finished game.
#include <gtest/gtest.h>

#include "engine/kestrune.h"
#include "game/CGameResultDlg.h"
#include "game/CPieceListBox.h"
#include "game/CPromotionDlg.h"
#include "game/GameResultText.h"
#include "game/GameState.h"
#include "game/PromotionChoice.h"
#include "platform/DrawContext.h"
#include "platform/Application.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Position.h"
#include "tournament/TournamentState.h"

namespace {

using namespace tavlorex::test;

// Drives the promotion and result dialogs through scripts and checks what they show and what they
// leave in the globals. A script is handed to user.RunDialog first and runs once the code under
// test opens that dialog, so it must be registered before the call that blocks on it. Promotion
// reads its defaults from Opt and answers in PromotionChoice; the summary is built from the game
// state globals, which the tests fill in directly. Side 1 is White and 0 is Black throughout.
class PromotionDialogTest : public GameFixture {};

TEST_F(PromotionDialogTest, OffersTheMoversPiecesWithTheDefaultSelected) {
    for (int side : {1, 0}) {
        // The default piece is at Opt[27] for White and Opt[28] for Black.
        Opt[28 - side] = 2;
        user.RunDialog(IDD_PROMOTION, [side](ui::test::DialogDriver& d) {
            ui::ListBox list = d.dialog().GetListBox(IDC_PIECE_LIST);
            ASSERT_EQ(list.GetCount(), 4);
            // The item data are picture ids, with White's just below Black's: 163, 165, 167, 169
            // for side 1 and 164, 166, 168, 170 for side 0.
            for (int i = 0; i < 4; ++i) EXPECT_EQ(list.GetItemData(i), 164 + 2 * i - side);
            EXPECT_EQ(list.GetCurSel(), 2);
            EXPECT_EQ(d.dialog().Title(), "Выберите фигуру");
            d.Click(IDOK);
        });
        RunPromotionDialog(side);
        EXPECT_EQ(PromotionChoice, 2);
    }
}

TEST_F(PromotionDialogTest, TheChoiceBecomesTheDefaultOnlyWhenRemembered) {
    struct Case {
        int side, remember, expectedDefault;
    };
    for (const Case c : {Case{1, 0, 3}, Case{1, 1, 1}, Case{0, 0, 3}, Case{0, 1, 1}}) {
        // Reset for each case, since a remembered choice leaves 1 behind and would spoil the next
        // expectation of 3.
        Opt[PromotionPieceWhite] = Opt[PromotionPieceBlack] = 3;
        // The switch for remembering is at Opt[29] for White and Opt[30] for Black.
        Opt[30 - c.side] = c.remember;
        user.RunDialog(IDD_PROMOTION, [](ui::test::DialogDriver& d) {
            d.Select(IDC_PIECE_LIST, 1);
            d.Click(IDOK);
        });
        RunPromotionDialog(c.side);
        EXPECT_EQ(PromotionChoice, 1);
        EXPECT_EQ(Opt[28 - c.side], c.expectedDefault) << c.side << " " << c.remember;
    }
}

// A pawn on the last rank has to become something, so Escape does not cancel: it closes the dialog
// with the current selection as the answer.
TEST_F(PromotionDialogTest, EscapeKeepsTheSelectedPiece) {
    user.RunDialog(IDD_PROMOTION, [](ui::test::DialogDriver& d) {
        d.Select(IDC_PIECE_LIST, 0);
        d.PressKey(res::KeyEscape);
    });
    RunPromotionDialog(1);
    EXPECT_EQ(PromotionChoice, 0);
}

TEST_F(PromotionDialogTest, ThePlayerIsAskedAndTheComputerTakesAQueen) {
    Opt[AskPromotionWhite] = Opt[AskPromotionBlack] = 1;
    // The default is piece 0, so neither the rook nor the queen expected below can come from it.
    Opt[PromotionPieceWhite] = Opt[PromotionPieceBlack] = 0;
    StartFrom("4k3/P7/8/8/8/8/p7/4K3 w - - 0 10");
    user.RunDialog(IDD_PROMOTION, [](ui::test::DialogDriver& d) {
        d.Select(IDC_PIECE_LIST, 2);
        d.Click(IDOK);
    });
    PlayHalfMove("a7", "a8");
    // Choice 2 gives White code 3 + 2 * 2 = 7, a rook.
    EXPECT_EQ(Chess_Board[SquareOf("a8")], 7);
    // The computer plays Black: its pawn becomes a queen without a question.
    Computer = 1;
    BW = 0;
    PlayHalfMove("a2", "a1");
    // Black's codes are one higher, so the queen, choice 3, is 4 + 2 * 3 = 10. Asking is still on
    // for Black, yet DialogsRun lists only White's dialog.
    EXPECT_EQ(Chess_Board[SquareOf("a1")], 10);
    EXPECT_EQ(user.DialogsRun(), std::vector<int>{IDD_PROMOTION});
}

TEST(PieceListBoxTest, FramesTheSelectedPieceTwoPixelsInside) {
    ui::EnsureApplication();
    const ui::Colour window = ui::GetSystemColour(ui::SystemColour::Window);
    const ui::Colour highlight = ui::GetSystemColour(ui::SystemColour::Highlight);
    ui::Surface surface(42, 42);
    ui::DrawItem item;
    item.rect = {0, 0, 42, 42};
    item.data = IDI_FANCY_WHITE_QUEEN;
    item.dc = &surface.Context();

    surface.Context().FillRect(item.rect, ui::Brush{window});
    item.selected = true;
    CPieceListBox::DrawItem(item);
    // On a 42-pixel item the frame covers pixels 2 and 3 from the left and 38 and 39 towards the
    // right; the neighbours on both sides of each line must stay free of the highlight colour.
    for (int at : {2, 3, 38, 39}) EXPECT_EQ(surface.PixelAt(at, 20), highlight) << at;
    for (int at : {1, 4, 37, 40}) EXPECT_NE(surface.PixelAt(at, 20), highlight) << at;

    // Losing the selection paints the frame over in the window colour.
    item.selected = false;
    // Leaves the change of selection as the reason to paint, so the old frame must be erased
    // without a full redraw. The probes now run down column 20 and meet the top and bottom edges.
    item.drawEntire = false;
    item.selectionChanged = true;
    CPieceListBox::DrawItem(item);
    for (int at : {2, 3, 38, 39}) EXPECT_EQ(surface.PixelAt(20, at), window) << at;
}

class GameResultTest : public GameFixture {};

struct ResultCase {
    // The computer's colour in bw counts only when computer is 1. A mode of 1 takes the names from
    // ParticipantNames through CurrentWhite and CurrentBlack; with 0 they are not used.
    int check, steps, sideToMove, computer, bw, mode;
    const char* players;
    const char* outcome;
};

TEST_F(GameResultTest, NamesThePlayersTheEndAndTheMove) {
    ParticipantNames[3] = "Иванов";
    ParticipantNames[5] = "Петрова";
    CurrentWhite = 5;
    CurrentBlack = 3;
    // Mate and stalemate name the side that has just moved, the opposite of sideToMove, while
    // resignation and a draw offer name the side to move. The move number is half the steps
    // rounded up, and at least 1: 39 and 40 steps both give 20, 7 gives 4, and 0 gives 1.
    const ResultCase cases[] = {
        {3, 39, 0, 0, 0, 0, "Белые - неизвестен , черные - неизвестен",
         "Белыми объявлен мат на 20 ходу."},
        {2, 40, 1, 0, 0, 0, "Белые - неизвестен , черные - неизвестен",
         "Черными объявлен пат на 20 ходу."},
        {4, 0, 1, 1, 0, 0, "Белые - неизвестен , черные - компьютер",
         "Белыми произведена сдача партии на 1 ходу."},
        {4, 7, 0, 1, 0, 0, "Белые - неизвестен , черные - компьютер",
         "Черными произведена сдача партии на 4 ходу."},
        {5, 12, 1, 1, 1, 0, "Белые - компьютер , черные - неизвестен",
         "Белыми предложена ничья на 6 ходу."},
        {3, 101, 0, 0, 0, 1, "Белые - Петрова , черные - Иванов",
         "Белыми объявлен мат на 51 ходу."},
    };
    for (const ResultCase& c : cases) {
        Check = c.check;
        How_Many_Steps = c.steps;
        BlackOrWhite = c.sideToMove;
        Computer = c.computer;
        BW = c.bw;
        GameMode = c.mode;
        const GameResultText text = MakeGameResultText();
        EXPECT_EQ(text.heading, "Участники:");
        EXPECT_EQ(text.players, c.players);
        EXPECT_EQ(text.outcome, c.outcome);
    }
}

TEST_F(GameResultTest, TheDialogShowsTheThreeLines) {
    Check = 3;
    How_Many_Steps = 5;
    BlackOrWhite = 0;
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) {
        EXPECT_EQ(d.dialog().Title(), "Подведение итогов игры");
        EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_PLAYERS_TITLE).Text(), "Участники:");
        EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_PLAYERS).Text(),
                  "Белые - неизвестен , черные - неизвестен");
        EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(), "Белыми объявлен мат на 3 ходу.");
        EXPECT_EQ(d.dialog().GetButton(IDOK).Text(), "Начать новую игру");
        d.Click(IDOK);
    });
    // The dialog takes no arguments, so the state must be set before it opens; 5 half-moves give
    // move 3.
    CGameResultDlg().RunModal();
}

}  // namespace
