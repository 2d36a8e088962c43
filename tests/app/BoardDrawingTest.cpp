// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn board, pixel by pixel at the places that show geometry faults, and the window that
// shows it.
#include "tests/app/MainWindowFixture.h"

#include "app/BoardDrawing.h"
#include "platform/DrawContext.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "window/BoardColours.h"

namespace {

constexpr ui::Colour kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x7F7F7F;

class BoardPixels : public MainWindowTest {
protected:
    ui::Colour At(int x, int y) { return dlg->BoardSurface->PixelAt(x, y); }
    void Draw() { DrawBoard(); }
};

TEST_F(BoardPixels, SquaresAndGridOfTheStandardBoard) {
    Start();
    EXPECT_EQ(At(42, 42), kWhite);    // a8 light (the corner beside its rook)
    EXPECT_EQ(At(322, 42), kBlack);   // h8 dark
    EXPECT_EQ(At(357, 357), kWhite);  // h1 light
    EXPECT_EQ(At(42, 357), kBlack);   // a1 dark
    // Each grid position: a white line, a black one right of / below it.
    EXPECT_EQ(At(40, 300), kWhite);
    EXPECT_EQ(At(41, 300), kBlack);
    EXPECT_EQ(At(160, 140), kWhite);  // vertical line at 160, inside a dark square's row
    EXPECT_EQ(At(161, 140), kBlack);
    EXPECT_EQ(At(300, 80), kWhite);
    EXPECT_EQ(At(300, 81), kBlack);
    EXPECT_EQ(At(360, 300), kWhite);  // the last position closes the board
    EXPECT_EQ(At(361, 300), kBlack);
    // The lines end before x = 360 / y = 360 and the background lies around the board.
    EXPECT_EQ(At(300, 362), 0xBFBFBF);
    EXPECT_EQ(At(2, 2), 0xBFBFBF);
}

TEST_F(BoardPixels, TheElaborateBoardHasGreyDarkSquares) {
    Opt[0] = 2;
    Opt[1] = 160;
    Start();
    EXPECT_EQ(At(322, 42), kGrey);
    EXPECT_EQ(At(42, 42), kWhite);
}

TEST_F(BoardPixels, TargetAndStartFramesLieOnTheOutermostPixels) {
    Start();
    START = 52;                 // e2
    Array_Move_Figure[0] = 44;  // e3
    Array_Move_Figure[1] = 36;  // e4
    Draw();
    const ui::Colour target = BoardColours[Opt[31]], start = BoardColours[Opt[32]];
    // e4 covers 200..239 x 200..239: its frame on all four edges, not one pixel further in.
    EXPECT_EQ(At(200, 220), target);
    EXPECT_EQ(At(239, 220), target);
    EXPECT_EQ(At(220, 200), target);
    EXPECT_EQ(At(220, 239), target);
    EXPECT_NE(At(238, 220), target);
    EXPECT_EQ(At(239, 300), start);   // e2's frame
    EXPECT_NE(At(279, 300), target);  // f2 has none
}

TEST_F(BoardPixels, FramesFollowTheirSettingsAndNeedATargetList) {
    Start();
    START = 52;
    Draw();  // a start square but no targets: no frame at all
    EXPECT_NE(At(239, 300), BoardColours[Opt[32]]);
    Opt[4] = 0;  // targets not shown, the start square still is
    Array_Move_Figure[0] = 44;
    Draw();
    EXPECT_NE(At(239, 260), BoardColours[Opt[31]]);
    EXPECT_EQ(At(239, 300), BoardColours[Opt[32]]);
}

TEST_F(BoardPixels, PieceIconsStandAtFivePixelsIntoTheirSquares) {
    Start();
    // The black rook on a8 drawn alone on a light square is the block at 45, 45 of the board.
    ui::Surface alone(32, 32);
    alone.Context().FillRect({0, 0, 32, 32}, ui::Brush{kWhite});
    alone.Context().DrawIcon(0, 0, IDI_STD_BLACK_ROOK);
    int differences = 0, shiftedDifferences = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            differences += At(45 + x, 45 + y) != alone.PixelAt(x, y);
            shiftedDifferences += At(46 + x, 45 + y) != alone.PixelAt(x, y);
        }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(shiftedDifferences, 0);
}

TEST_F(BoardPixels, TheWindowShowsTheSurfaceAtItsTopLeftCorner) {
    Start();
    for (auto [x, y] : {std::pair{42, 42}, {322, 42}, {41, 300}, {60, 60}, {393, 405}})
        EXPECT_EQ(ui::test::ClientPixel(*dlg, x, y), At(x, y)) << x << "," << y;
}

TEST_F(BoardPixels, ThePictureShowsOnlyInThePlaceOfAHiddenMoveList) {
    Start();
    const ui::Rect list = dlg->GetControl(IDC_MOVE_LIST).WindowRect();
    const ui::Rect picture = dlg->GetControl(IDC_DECORATION).WindowRect();
    // Cut to whole lines, the list ends above the picture's lower edge.
    ASSERT_LT(list.bottom + 1, picture.bottom);
    const int x = (picture.left + picture.right) / 2;
    auto belowTheList = [&] {
        const ui::test::DevicePixels pixels = ui::test::GrabClientDevicePixels(*dlg);
        return std::pair{pixels.At(x, picture.bottom - 2), pixels.At(x, picture.bottom + 2)};
    };
    const auto [strip, background] = belowTheList();
    EXPECT_EQ(strip, background) << "the picture's edge shows below the move list";
    Opt[ShowMoveList] = 0;
    DrawBoard();
    EXPECT_TRUE(dlg->GetControl(IDC_DECORATION).IsVisible());
    EXPECT_NE(belowTheList().first, belowTheList().second) << "the picture fills the list's place";
}

// ---- The enable states ---------------------------------------------------------------------

struct EnableCase {
    const char* what;
    ui::Date today;
    int steps, selecting;
    int allowUndo, undoOnHolidays, allowCancel, cancelOnHolidays;
    bool takeBack, cancel;
};

class EnableRules : public MainWindowTest, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(EnableRules, GameCommandsFollowTheStateTheSettingsAndTheHolidays) {
    const EnableCase& c = GetParam();
    ui::SetTodayForTests(c.today);
    Opt[7] = c.allowUndo;
    Opt[16] = c.undoOnHolidays;
    Opt[6] = c.allowCancel;
    Opt[17] = c.cancelOnHolidays;
    Start();
    How_Many_Steps = c.steps;
    BlackOrWhite = c.steps % 2 == 0 ? 1 : 0;  // as the half-moves made leave it
    NumbHfStep = c.selecting;
    DrawBoard();
    EXPECT_EQ(dlg->GetButton(IDC_TAKE_BACK).IsEnabled(), c.takeBack);
    EXPECT_EQ(dlg->IsMenuItemEnabled(IDC_TAKE_BACK), c.takeBack);
    EXPECT_EQ(dlg->GetButton(IDC_CANCEL_SELECTION).IsEnabled(), c.cancel);
    EXPECT_EQ(dlg->IsMenuItemEnabled(IDC_CANCEL_SELECTION), c.cancel);
    EXPECT_EQ(dlg->GetButton(IDC_RESIGN).IsEnabled(), c.selecting == 0);
    EXPECT_EQ(dlg->IsMenuItemEnabled(IDC_DRAW), c.selecting == 0);
    EXPECT_EQ(dlg->GetEdit(IDC_SIDE_TO_MOVE).Text(), c.steps % 2 == 0 ? "Ход белых" : "Ход черных");
}

const ui::Date kChessDay{20, 7, 2025}, kOrdinaryDay{21, 7, 2025};

INSTANTIATE_TEST_SUITE_P(
    Cases, EnableRules,
    ::testing::Values(
        EnableCase{"fresh game", kOrdinaryDay, 0, 0, 1, 0, 1, 0, false, false},
        EnableCase{"after a move", kOrdinaryDay, 1, 0, 1, 0, 1, 0, true, false},
        EnableCase{"piece selected", kOrdinaryDay, 3, 1, 1, 0, 1, 0, false, true},
        EnableCase{"undo switched off", kOrdinaryDay, 2, 0, 0, 0, 1, 0, false, false},
        EnableCase{"cancel switched off", kOrdinaryDay, 2, 1, 1, 0, 0, 0, false, false},
        EnableCase{"undo on holidays, ordinary day", kOrdinaryDay, 2, 0, 1, 1, 1, 0, false, false},
        EnableCase{"undo on holidays, listed day", kChessDay, 2, 0, 1, 1, 1, 0, true, false},
        EnableCase{"cancel on holidays, ordinary day", kOrdinaryDay, 2, 1, 1, 0, 1, 1, false,
                   false},
        EnableCase{"cancel on holidays, listed day", kChessDay, 2, 1, 1, 0, 1, 1, false, true}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(MainWindowTest, TheTutorialGreysResignAndDrawAndHidesTheMoveList) {
    Start();
    GameMode = GameModeTutorial;
    DrawBoard();
    EXPECT_FALSE(dlg->IsMenuItemEnabled(IDC_RESIGN));
    EXPECT_FALSE(dlg->IsMenuItemEnabled(IDC_DRAW));
    EXPECT_FALSE(dlg->GetControl(IDC_MOVE_LIST).IsVisible());
    EXPECT_FALSE(dlg->IsMenuItemEnabled(ID_PLAY_HUMAN));
    GameMode = GameModeOrdinary;
    Opt[13] = 0;
    DrawBoard();
    EXPECT_FALSE(dlg->GetControl(IDC_MOVE_LIST).IsVisible());
    Opt[13] = 1;
    DrawBoard();
    EXPECT_TRUE(dlg->GetControl(IDC_MOVE_LIST).IsVisible());
    EXPECT_TRUE(dlg->IsMenuItemEnabled(ID_NEW_GAME));
    EXPECT_FALSE(dlg->IsMenuItemEnabled(ID_TOURNAMENT_TABLE));
}

}  // namespace
