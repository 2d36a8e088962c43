// SPDX-License-Identifier: GPL-3.0-or-later
// The position set-up dialog: placing pieces by clicks and from the keyboard, what it offers, what it refuses, and the
// game that starts from the position set up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/kestrune.h"
#include "exchange/ExchangeCommands.h"
#include "game/GameEndCause.h"
#include "game/GameHistory.h"
#include "files/LoadGameFiles.h"
#include "files/SaveGameFiles.h"
#include "formats/Fen.h"
#include "game/GameState.h"
#include "game/TakeBackMove.h"
#include "platform/Clipboard.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "tests/game/GameFixture.h"

namespace tavlorex::test {
namespace {

using ui::test::DialogDriver;

// A click on a square of the dialog's board ("e4").
void ClickSquare(DialogDriver& d, const char* name) {
    // Row 0 is the eighth rank, at the top of the board: "e4" gives column 4 and row 4.
    const int col = name[0] - 'a', row = '8' - name[1];
    // The board starts 10 pixels from the corner and its squares are 40 wide; the extra 20 hits
    // the middle. For e4 that is 10 + 160 + 20 = 190 both ways.
    ui::test::ClickAt(d.dialog(), 10 + 40 * col + 20, 10 + 40 * row + 20);
}

// The last position of the history is the one now on the board, and its FEN also carries the
// castling rights and both move counters, so comparing strings covers these too.
std::string CurrentFen() { return WriteFen(ReadGameHistory().positions.back()); }

// In these tests the dialog's script is handed to the user first and the command is called after
// it: the script runs while the command has the dialog open. What the game became is therefore
// checked after the command returns.
class PositionSetupTest : public GameFixture {};

// The arrows move the board's cursor (from e2), Enter and Space act as a click on its square;
// screen readers and tooltips name each square with what stands on it.
TEST_F(PositionSetupTest, TheKeyboardPlacesPiecesAsClicksDo) {
    user.RunDialog(IDD_POSITION_SETUP, [](DialogDriver& d) {
        d.Click(IDC_SETUP_CLEAR);
        // The keys must reach the board, not a button. The focus is set again further down for the
        // same reason, after the click on the Black button.
        d.dialog().SetClientFocus();
        d.PressKey(res::KeyUp);
        d.PressKey(res::KeyUp);
        d.PressKey(res::KeySpace);
        // Cells are numbered by rows from a8: row * 8 + column. Two steps up from e2 lead to e4,
        // which is 4 * 8 + 4 = 36.
        EXPECT_EQ(d.dialog().ClientCellName(36), "e4, белый король");
        d.PressKey(res::KeyRight);
        // Only the colour changes; the king stays the chosen piece, so the next key puts a black
        // king on f4.
        d.Click(IDC_SETUP_BLACK);
        d.dialog().SetClientFocus();
        d.PressKey(res::KeyEnter);
        EXPECT_EQ(d.dialog().ClientCellName(37), "f4, чёрный король");
        EXPECT_EQ(d.dialog().ClientToolTip(10 + 40 * 5 + 20, 10 + 40 * 4 + 20),
                  "f4, чёрный король");
        d.PressKey(res::KeyEnter);  // the same piece again takes it off
        EXPECT_EQ(d.dialog().ClientCellName(37), "f4, пусто");
        // Two steps reach h4 and the other seven must do nothing. If the cursor ran on into the
        // next row, it would end at 37 + 9 = 46, which is g3.
        for (int i = 0; i < 9; ++i) d.PressKey(res::KeyRight);  // the cursor stops at the edge
        d.PressKey(res::KeySpace);
        EXPECT_EQ(d.dialog().ClientCellName(39), "h4, чёрный король");
        d.Click(IDCANCEL);
    });
    SetUpPositionCommand();
}

TEST_F(PositionSetupTest, ClicksPlacePiecesAndOkStartsTheGame) {
    user.RunDialog(IDD_POSITION_SETUP, [](DialogDriver& d) {
        d.Click(IDC_SETUP_CLEAR);
        ClickSquare(d, "e1");  // the king is chosen at the start, in White
        ClickSquare(d, "h1");
        ClickSquare(d, "h1");  // the same piece again takes it off
        d.Click(IDC_SETUP_ROOK);
        ClickSquare(d, "h1");
        d.Click(IDC_SETUP_BLACK);
        d.Click(IDC_SETUP_KING);
        ClickSquare(d, "e8");
        d.Click(IDC_SETUP_PAWN);
        ClickSquare(d, "d7");
        ClickSquare(d, "d5");
        d.Click(IDC_SETUP_ERASE);
        // The eraser takes off the pawn on d7 and leaves the one on d5, as the FEN below shows.
        ClickSquare(d, "d7");
        // Castling is offered where king and rook stand at home; nothing for Black.
        EXPECT_TRUE(d.dialog().GetButton(IDC_SETUP_WHITE_SHORT).IsEnabled());
        // There is a white rook on h1 but none on a1, so the long side is not offered.
        EXPECT_FALSE(d.dialog().GetButton(IDC_SETUP_WHITE_LONG).IsEnabled());
        EXPECT_FALSE(d.dialog().GetButton(IDC_SETUP_BLACK_SHORT).IsEnabled());
        d.Click(IDC_SETUP_WHITE_SHORT);
        d.Click(IDC_SETUP_BLACK_MOVES);
        // The picture is taken only when the environment variable names a folder; the checks do
        // not depend on it.
        if (const char* dir = std::getenv("TAVLOREX_SCREENSHOTS"))
            ui::test::GrabClient(d.dialog(), std::string(dir) + "/position-setup.png");
        d.Click(IDOK);
    });
    SetUpPositionCommand();
    // The box ticked for White's short castling becomes the "K", and the side chosen to move
    // becomes the "b".
    EXPECT_EQ(CurrentFen(), "4k3/8/8/3p4/8/8/8/4K2R b K - 0 1");
    EXPECT_EQ(How_Many_Steps, 0);
    EXPECT_EQ(window->GetEdit(IDC_SIDE_TO_MOVE).Text(), "Ход черных");

    // Played, saved, loaded and taken back to the set-up position like any game.
    PlayHalfMove("e8", "d7");
    PlayHalfMove("e1", "g1");
    // Neither half-move was a capture or a pawn move, so the clock stands at 2. The move number
    // rose to 2 after Black's king move, and castling used up the "K".
    EXPECT_EQ(CurrentFen(), "8/3k4/8/3p4/8/8/8/5RK1 b - - 2 2");
    ASSERT_TRUE(SaveGameFiles(InFolder("setup.chp")));
    // Played after saving, so that loading has something to undo: had it changed nothing, the king
    // would still stand on e6.
    PlayHalfMove("d7", "e6");
    ASSERT_TRUE(LoadGameFiles(InFolder("setup.chp")));
    EXPECT_EQ(CurrentFen(), "8/3k4/8/3p4/8/8/8/5RK1 b - - 2 2");
    // The two half-moves taken back come from the loaded file. Undoing them must also bring back
    // the castling right and the counters 0 and 1.
    ASSERT_TRUE(TakeBackHalfMove());
    ASSERT_TRUE(TakeBackHalfMove());
    EXPECT_EQ(CurrentFen(), "4k3/8/8/3p4/8/8/8/4K2R b K - 0 1");
    EXPECT_TRUE(MoveListEntries().empty());
}

TEST_F(PositionSetupTest, AnEnPassantSquareIsOfferedOnlyWhereACaptureIsPossible) {
    user.RunDialog(IDD_POSITION_SETUP, [](DialogDriver& d) {
        d.Click(IDC_SETUP_CLEAR);
        ClickSquare(d, "e1");
        d.Click(IDC_SETUP_BLACK);
        ClickSquare(d, "e8");
        d.Click(IDC_SETUP_PAWN);
        ClickSquare(d, "d5");
        ui::ComboBox enPassant = d.dialog().GetComboBox(IDC_SETUP_EN_PASSANT);
        // The list holds one entry even when no square is offered, so a count of 1 means no
        // capture and the first real square is entry 1.
        EXPECT_EQ(enPassant.GetCount(), 1) << "no white pawn beside d5";
        d.Click(IDC_SETUP_WHITE);
        // With a white pawn on e5 beside the black one on d5, the capture becomes possible and the
        // list gains d6, the square behind the black pawn.
        ClickSquare(d, "e5");
        ASSERT_EQ(enPassant.GetCount(), 2);
        EXPECT_EQ(enPassant.GetItemText(1), "d6");
        d.Select(IDC_SETUP_EN_PASSANT, 1);
        d.Click(IDOK);
    });
    SetUpPositionCommand();
    EXPECT_EQ(CurrentFen(), "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    PlayHalfMove("e5", "d6");
    // The captured pawn disappears from d5, not from the square moved to, and the capture keeps
    // the half-move clock at 0.
    EXPECT_EQ(CurrentFen(), "4k3/8/3P4/8/8/8/8/4K3 b - - 0 1");
}

// Each refusal says why and keeps the dialog open; Cancel then changes nothing.
TEST_F(PositionSetupTest, ImpossiblePositionsAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::vector<const char*> whiteKings, blackKings, whitePawns, whiteRooks;
        bool blackToMove;
        const char* message;
    } cases[] = {
        {"no black king",
         {"e1"},
         {},
         {},
         {},
         false,
         "У черных должен быть ровно один король, а на доске их 0."},
        {"two white kings",
         {"e1", "a1"},
         {"e8"},
         {},
         {},
         false,
         "У белых должен быть ровно один король, а на доске их 2."},
        {"a pawn on the last rank",
         {"e1"},
         {"e8"},
         {"a8"},
         {},
         false,
         "Пешка на a8: пешки не могут стоять на первой и последней горизонтали."},
        {"the side not to move in check",
         {"e1"},
         {"e8"},
         {},
         {"e2"},
         false,
         "Король черных под шахом, а ход белых: такой позиции не бывает."},
    };
    // Taken once for the whole table: every case ends in Cancel, so the game must still be this
    // one after each of them.
    const std::string before = CurrentFen();
    for (const Case& c : cases) {
        user.RunDialog(IDD_POSITION_SETUP, [&c](DialogDriver& d) {
            d.Click(IDC_SETUP_CLEAR);
            // Nothing needs choosing before the white kings, since a newly opened dialog starts
            // with the king in White. The black kings below need both choices, because White and
            // the pawn are selected by then.
            for (const char* square : c.whiteKings) ClickSquare(d, square);
            d.Click(IDC_SETUP_ROOK);
            for (const char* square : c.whiteRooks) ClickSquare(d, square);
            d.Click(IDC_SETUP_PAWN);
            for (const char* square : c.whitePawns) ClickSquare(d, square);
            d.Click(IDC_SETUP_BLACK);
            d.Click(IDC_SETUP_KING);
            for (const char* square : c.blackKings) ClickSquare(d, square);
            // The answer must be ready before OK is clicked, because the message appears during
            // that click. The script captures only the case, so it reaches the user through
            // Current().
            ui::test::ScriptedUser::Current()->AnswerMessage(ui::AnswerOk, c.message);
            d.Click(IDOK);
            EXPECT_TRUE(d.dialog().IsOpen()) << c.what;
            // The refused dialog is still open and has to be closed here for the command to
            // return.
            d.Click(IDCANCEL);
        });
        SetUpPositionCommand();
        EXPECT_EQ(CurrentFen(), before) << c.what;
    }
}

TEST_F(PositionSetupTest, MoreThanSixteenPiecesAreRefused) {
    user.RunDialog(IDD_POSITION_SETUP, [](DialogDriver& d) {
        d.Click(IDC_SETUP_START);
        d.Click(IDC_SETUP_KNIGHT);
        // The starting position already has 16 white pieces, and e4 is empty, so this knight is
        // the seventeenth.
        ClickSquare(d, "e4");
        ui::test::ScriptedUser::Current()->AnswerMessage(
            ui::AnswerOk, "У белых 17 фигур, больше 16 быть не может.");
        d.Click(IDOK);
        d.Click(IDCANCEL);
    });
    SetUpPositionCommand();
    EXPECT_EQ(How_Many_Steps, 0);
}

TEST_F(PositionSetupTest, TheFenGoesToTheClipboardAndComesBack) {
    PlayHalfMove("e2", "e4");
    PlayHalfMove("c7", "c5");
    CopyFenCommand();
    // The pawn has just gone from c7 to c5, yet the en passant field is "-": no white pawn stands
    // beside it to capture.
    EXPECT_EQ(ui::ClipboardText(), "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");

    ui::SetClipboardText("not a position");
    user.AnswerMessage(ui::AnswerOk,
                       "Неверная запись позиции (FEN): ожидаются расстановка, очередь хода, "
                       "рокировки, взятие на проходе и два счетчика ходов.");
    PasteFenCommand();
    // The bad text is refused before the game is touched: both half-moves are still there.
    EXPECT_EQ(How_Many_Steps, 2);

    // The spaces in front and the line break at the end must not spoil the reading, as text copied
    // from elsewhere often has them.
    ui::SetClipboardText("  8/8/8/4k3/8/8/4P3/4K3 w - - 3 40\n");
    // "No" goes on without saving, so the pasted position replaces the game and the count of
    // half-moves starts from 0 again.
    user.AnswerMessage(ui::AnswerNo, "Позиция на доске не сохранена.Сохранить позицию?");
    PasteFenCommand();
    EXPECT_EQ(How_Many_Steps, 0);
    EXPECT_EQ(CurrentFen(), "8/8/8/4k3/8/8/4P3/4K3 w - - 3 40");
    PlayHalfMove("e1", "d1");
    // The clock goes on from the pasted 3 to 4, while the move number stays 40 until Black has
    // moved.
    EXPECT_EQ(CurrentFen(), "8/8/8/4k3/8/8/4P3/3K4 b - - 4 40");
}

// Set up, pasted or imported, a game in a position where neither side can mate ends at once.
TEST_F(PositionSetupTest, AGameThatBeginsDeadEndsAtOnceAsADraw) {
    struct Case {
        const char* how;
        // What the user supplies is kept apart from the command that uses it, so one loop can
        // drive all three ways of starting a game.
        std::function<void()> script;  // what the user gives: the set-up, the clipboard, a file
        std::function<void()> command;
        const char* fen;
    };
    const std::string pgn = InFolder("dead.pgn");
    const Case cases[] = {
        {"set up",
         [this] {
             user.RunDialog(IDD_POSITION_SETUP, [](DialogDriver& d) {
                 d.Click(IDC_SETUP_CLEAR);
                 ClickSquare(d, "e1");
                 d.Click(IDC_SETUP_BISHOP);
                 ClickSquare(d, "c1");
                 d.Click(IDC_SETUP_BLACK);
                 d.Click(IDC_SETUP_KING);
                 ClickSquare(d, "e8");
                 d.Click(IDOK);
             });
         },
         SetUpPositionCommand, "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1"},
        {"pasted", [] { ui::SetClipboardText("4k3/8/8/8/8/8/8/1N2K3 b - - 0 1"); }, PasteFenCommand,
         "4k3/8/8/8/8/8/8/1N2K3 b - - 0 1"},
        {"imported",
         [&pgn] {
             // The stream is a temporary and closes at the end of this statement, so the file is
             // complete before the import opens it. The game is dead only after its one move: Kxd2
             // takes the queen and leaves two bare kings.
             std::ofstream(pgn, std::ios::binary)
                 << "[FEN \"4k3/8/8/8/8/8/3q4/4K3 w - - 0 1\"]\n\n1. Kxd2 *\n";
         },
         [&pgn] { ImportPgnFile(pgn); }, "4k3/8/8/8/8/8/3K4/8 b - - 0 1"},
    };
    int summaries = 0;
    for (const Case& c : cases) {
        // The script comes before the summary's dialog is queued, because the set-up dialog opens
        // first and the summary follows it.
        c.script();
        user.RunDialog(IDD_GAME_RESULT, [&c](DialogDriver& d) {
            EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(),
                      "Ничья: недостаточно материала для мата на 1 ходу.")
                << c.how;
            // Choosing to look at the position keeps it on the board, so that its FEN can still be
            // checked after the command.
            d.Click(IDC_RESULT_REVIEW);
        });
        c.command();
        const std::vector<int>& run = user.DialogsRun();
        // The list of dialogs grows through the whole test, so the expected count rises by one
        // with each case: 1, 2, 3. A summary shown twice would fail as surely as a missing one.
        EXPECT_EQ(std::count(run.begin(), run.end(), IDD_GAME_RESULT), ++summaries) << c.how;
        EXPECT_EQ(GameEndCause, EndCause::DeadPosition) << c.how;
        EXPECT_EQ(CurrentFen(), c.fen) << c.how;
    }
}

// Set up, pasted or imported, a game that begins mated or stalemated ends at once with the
// ordinary summary; looked at, the position stays on the board as it was given.
TEST_F(PositionSetupTest, AGameThatBeginsFinishedEndsAtOnceWithItsSummary) {
    struct Case {
        const char* how;
        std::function<void()> script;
        std::function<void()> command;
        const char* fen;
        int status;
        const char* outcome;
    };
    const std::string pgn = InFolder("mate.pgn");
    const Case cases[] = {
        {"set up, stalemate",
         [this] {
             user.RunDialog(IDD_POSITION_SETUP, [](DialogDriver& d) {
                 d.Click(IDC_SETUP_CLEAR);
                 ClickSquare(d, "c1");
                 d.Click(IDC_SETUP_QUEEN);
                 // From b6 the queen covers a7, b7 and b8 but does not attack a8, so the black
                 // king has no move and is not in check.
                 ClickSquare(d, "b6");
                 d.Click(IDC_SETUP_BLACK);
                 d.Click(IDC_SETUP_KING);
                 ClickSquare(d, "a8");
                 // The choice is needed for the stalemate: it is Black who has no move, while
                 // White could play on.
                 d.Click(IDC_SETUP_BLACK_MOVES);
                 d.Click(IDOK);
             });
         },
         SetUpPositionCommand, "k7/8/1Q6/8/8/8/8/2K5 b - - 0 1", StatusStalemate,
         "Белыми объявлен пат на 1 ходу."},
        {"pasted, mate", [] { ui::SetClipboardText("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1"); },
         PasteFenCommand, "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", StatusCheckmate,
         "Белыми объявлен мат на 1 ходу."},
        {"imported, mate",
         [&pgn] { std::ofstream(pgn, std::ios::binary) << "1. f3 e5 2. g4 Qh4# 0-1\n"; },
         [&pgn] { ImportPgnFile(pgn); },
         "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", StatusCheckmate,
         "Черными объявлен мат на 2 ходу."},
    };
    for (const Case& c : cases) {
        c.script();
        user.RunDialog(IDD_GAME_RESULT, [&c](DialogDriver& d) {
            EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(), c.outcome) << c.how;
            d.Click(IDC_RESULT_REVIEW);
        });
        // Counted just before the command, so that the check below sees what this command alone
        // added, whatever earlier cases have left in the list.
        const std::size_t summaries = std::ranges::count(user.DialogsRun(), IDD_GAME_RESULT);
        c.command();
        EXPECT_EQ(std::ranges::count(user.DialogsRun(), IDD_GAME_RESULT), summaries + 1) << c.how;
        // Mate and stalemate are told apart by the status in Check, unlike the dead positions
        // above, which are recognised by GameEndCause.
        EXPECT_EQ(Check, c.status) << c.how;
        EXPECT_EQ(CurrentFen(), c.fen) << c.how;
    }
}

}  // namespace
}  // namespace tavlorex::test
