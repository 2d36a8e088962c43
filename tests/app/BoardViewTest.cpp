// SPDX-License-Identifier: GPL-3.0-or-later
// The board turned and the highlights on the real main window: clicks, labels and highlighted
// squares follow the turn; each board appearance has its own highlight colours; the settings
// turn the highlights off and decide which side stands at the bottom.
#include "tests/app/MainWindowFixture.h"

#include <algorithm>

#include "app/BoardDrawing.h"
#include "app/BoardHighlights.h"
#include "formats/PieceGenerators.h"
#include "game/BoardClick.h"
#include "game/BoardOrientation.h"
#include "game/NewGame.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "settings/ProgramOptions.h"
#include "window/BoardColours.h"

namespace {

class BoardView : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        savedProgramOpt_ = ProgramOpt;
        ProgramOpt = DefaultProgramOptions();
    }
    void TearDown() override {
        ProgramOpt = savedProgramOpt_;
        MainWindowTest::TearDown();
    }
    ui::Colour At(int x, int y) { return dlg->BoardSurface->PixelAt(x, y); }
    // A pixel of cell `cell` beside its piece picture and inside the grid lines.
    ui::Colour InCell(int cell) { return At(43 + 40 * (cell % 8), 43 + 40 * (cell / 8)); }
    // A click on the middle of the cell that shows `square`.
    void ClickSquare(int square) {
        const int cell = CellOfSquare(square);
        ui::test::ClickAt(*dlg, 65 + 40 * (cell % 8), 65 + 40 * (cell / 8));
    }

private:
    ProgramOptions savedProgramOpt_;
};

struct Hit {
    int x, y, square;
};

TEST_F(BoardView, ClicksOnATurnedBoardReachTheSquareDrawnThere) {
    Start();
    TurnBoard();
    ASSERT_TRUE(BoardTurned());
    const Hit hits[] = {
        {46, 46, 63},  {84, 46, 63},   {85, 46, 62},   {364, 46, 56}, {46, 364, 7},
        {364, 364, 0}, {225, 305, 11}, {185, 105, 52}, {45, 100, -1}, {365, 46, -1},
    };
    for (const Hit& h : hits) EXPECT_EQ(BoardSquareAt(h.x, h.y), h.square) << h.x << ", " << h.y;
    // e2-e4 by clicks at the places where e2 and e4 are drawn now (the top half).
    ui::test::ClickAt(*dlg, 185, 105);
    EXPECT_EQ(START, 52);
    ui::test::ClickAt(*dlg, 185, 185);
    EXPECT_EQ(Chess_Board[36], 1);
    EXPECT_EQ(How_Many_Steps, 1);
}

TEST_F(BoardView, TheLabelsOfATurnedBoardStandTheOtherWayRound) {
    Start();
    auto block = [this](int x, int y) {
        std::vector<ui::Colour> pixels;
        for (int dy = 0; dy < 20; ++dy)
            for (int dx = 0; dx < 14; ++dx) pixels.push_back(At(x + dx, y + dy));
        return pixels;
    };
    // The rank digits at the left (rows 0 and 7), the file letters below (columns 0 and 7).
    const auto eightTop = block(20, 51), oneBottom = block(20, 331);
    const auto aLeft = block(54, 365), hRight = block(334, 365);
    ASSERT_NE(eightTop, oneBottom);
    TurnBoard();
    EXPECT_EQ(block(20, 331), eightTop);
    EXPECT_EQ(block(20, 51), oneBottom);
    EXPECT_EQ(block(334, 365), aLeft);
    EXPECT_EQ(block(54, 365), hRight);
}

struct Appearance {
    const char* what;
    int darkSquares, pieceIcons;
    bool turned;
};

class LastMoveHighlight : public BoardView, public ::testing::WithParamInterface<Appearance> {};

TEST_P(LastMoveHighlight, MarksTheFromAndToSquareInTheAppearancesColours) {
    Opt[DarkSquareColour] = GetParam().darkSquares;
    Opt[PieceIconBase] = GetParam().pieceIcons;
    Start();
    if (GetParam().turned) TurnBoard();
    const HighlightColours& c = HighlightColoursFor(GetParam().darkSquares);
    const int g1 = 62, f3 = 45, e2 = 52;  // g1 is a dark square, f3 and e2 light ones
    const ui::Colour g1Before = InCell(CellOfSquare(g1));
    ClickSquare(g1);
    ClickSquare(f3);
    EXPECT_EQ(InCell(CellOfSquare(g1)), c.lastMoveDark);
    EXPECT_EQ(InCell(CellOfSquare(f3)), c.lastMoveLight);
    EXPECT_EQ(InCell(CellOfSquare(e2)), BoardColours[13]);
    // The frames of a selection stay apart from the fill.
    ClickSquare(11);  // d7
    EXPECT_EQ(InCell(CellOfSquare(g1)), c.lastMoveDark);
    EXPECT_EQ(At(40 + 40 * (CellOfSquare(11) % 8) + 39, 60 + 40 * (CellOfSquare(11) / 8)),
              BoardColours[Opt[StartSquareColour]]);
    // Off, the squares keep their own colour.
    ProgramOpt.numbers[ShowLastMove] = 0;
    DrawBoard();
    EXPECT_EQ(InCell(CellOfSquare(g1)), g1Before);
    EXPECT_EQ(InCell(CellOfSquare(f3)), BoardColours[13]);
}

INSTANTIATE_TEST_SUITE_P(AppearancesAndTurns, LastMoveHighlight,
                         ::testing::Values(Appearance{"standard", 0, 138, false},
                                           Appearance{"standardTurned", 0, 138, true},
                                           Appearance{"elaborate", 2, 160, false},
                                           Appearance{"elaborateTurned", 2, 160, true}),
                         [](const auto& info) { return std::string(info.param.what); });

class CheckHighlight : public BoardView, public ::testing::WithParamInterface<Appearance> {};

TEST_P(CheckHighlight, MarksTheKingInCheckOnALightAndADarkSquare) {
    Opt[DarkSquareColour] = GetParam().darkSquares;
    Opt[PieceIconBase] = GetParam().pieceIcons;
    Start();
    if (GetParam().turned) TurnBoard();
    const HighlightColours& c = HighlightColoursFor(GetParam().darkSquares);
    struct Case {
        int king, rook;  // Black's king in check from White's rook below it
        bool dark;
    };
    for (const Case& k : {Case{4, 60, false}, Case{3, 59, true}}) {
        std::fill(std::begin(Chess_Board), std::end(Chess_Board), 0);
        Chess_Board[k.king] = 12;
        Chess_Board[k.rook] = 7;
        Chess_Board[63] = 11;
        for (int square = 0; square < 64; ++square)
            OBJ[square] = GeneratorForCode(Chess_Board[square]);
        BlackOrWhite = 0;
        DrawBoard();
        EXPECT_EQ(InCell(CellOfSquare(k.king)), k.dark ? c.checkDark : c.checkLight) << k.king;
        ProgramOpt.numbers[ShowCheck] = 0;
        DrawBoard();
        EXPECT_EQ(InCell(CellOfSquare(k.king)), BoardBrush(k.dark ? 13 + Opt[0] - 1 : 13).colour)
            << k.king;
        ProgramOpt.numbers[ShowCheck] = 1;
    }
}

INSTANTIATE_TEST_SUITE_P(AppearancesAndTurns, CheckHighlight,
                         ::testing::Values(Appearance{"standard", 0, 138, false},
                                           Appearance{"elaborateTurned", 2, 160, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BoardView, TheSettingsDecideWhichSideStandsAtTheBottom) {
    Start();
    EXPECT_FALSE(BoardTurned());
    // Against the computer the person's side: BW is the computer's, 1 for White.
    Computer = 1;
    BW = 1;
    EXPECT_TRUE(BoardTurned());
    ProgramOpt.numbers[OwnSideAtBottom] = 0;
    EXPECT_FALSE(BoardTurned());
    // Two people: the side to move, when the settings say so.
    Computer = 0;
    ProgramOpt.numbers[TurnAfterEachMove] = 1;
    ui::test::ClickAt(*dlg, 225, 305);  // e2
    ui::test::ClickAt(*dlg, 225, 225);  // e4
    EXPECT_TRUE(BoardTurned());
    TurnBoard();  // the command turns it once more, until a new game
    EXPECT_FALSE(BoardTurned());
    user->AnswerMessage(ui::AnswerNo, "Позиция на доске не сохранена.Сохранить позицию?");
    ui::test::SendCommand(*dlg, ID_NEW_GAME);
    EXPECT_FALSE(BoardTurned());
    ProgramOpt.numbers[TurnAfterEachMove] = 0;
    TurnBoard();
    EXPECT_TRUE(BoardTurned());
}

}  // namespace
