// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window at the interface scale of the default profile ("Масштаб"), its board read
// in device pixels: squares, the engraved grid, frames and pieces on whole device pixels, with
// no doubled line and no notch where the lines cross. Each scale needs its own process (ctest
// runs every test alone): the scale is fixed when the application object is made.
#include "tests/app/MainWindowFixture.h"

#include <cmath>

#include "app/BoardDrawing.h"
#include "platform/Application.h"
#include "platform/InterfaceScale.h"
#include "platform/SettingsStore.h"
#include "res/resource.h"
#include "settingsdialogs/InterfaceScaleChoice.h"
#include "window/BoardColours.h"

namespace {

constexpr ui::Colour kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x7F7F7F;
constexpr ui::Colour kBackground = 0xBFBFBF;

class ScaledBoard : public MainWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        if (ui::ApplicationExists())
            GTEST_SKIP() << "the application object is made already; this test needs a "
                            "process of its own, as ctest gives it";
        MainWindowTest::SetUp();
        // As the program starts: the scale of the default profile, before the application.
        StoreDefaultProfileScale(GetParam());
        ui::SetInterfaceScale(StartupInterfaceScale());
        Opt[0] = 2;  // grey dark squares: both lines of the grid show on them
        Opt[1] = 160;
        Start();
        ASSERT_DOUBLE_EQ(ui::ScreenScale(), GetParam() / 100.0);
        Grab();
    }
    void TearDown() override {
        if (!IsSkipped()) MainWindowTest::TearDown();
    }

    static void StoreDefaultProfileScale(int percent) {
        store::StoreKey settings = store::CreateStoreKey({"Software", "Tavlorex", "Version 8.28"});
        settings.WriteString("DefaultName", "Крупно");
        store::StoreKey profile =
            store::CreateStoreKey({"Software", "Tavlorex", "Version 8.28", "Крупно"});
        profile.WriteNumber("Масштаб", percent);
        ASSERT_TRUE(profile.Close());
        ASSERT_TRUE(settings.Close());
    }

    void Grab() {
        DrawBoard();
        pixels = ui::test::GrabClientDevicePixels(*dlg);
    }

    // The device pixel where logical coordinate v of the board begins.
    int D(int v) const { return int(std::lround(v * GetParam() / 100.0)); }
    ui::Colour At(int x, int y) const { return pixels.At(x, y); }
    // The colour of the square of cell column c, row r (0, 0 is the top-left corner).
    static ui::Colour Square(int c, int r) { return (c + r) % 2 ? kGrey : kWhite; }

    ui::test::DevicePixels pixels;
};

TEST_P(ScaledBoard, TheWindowAndItsBoardAreScaled) {
    EXPECT_EQ(pixels.width, D(534));
    EXPECT_EQ(At(D(60), D(220)), kWhite);  // a4, empty, light
    EXPECT_EQ(At(D(100), D(220)), kGrey);  // b4
    // Each square spans exactly its device pixels: the last one of b4's row before c4 is grey.
    EXPECT_EQ(At(D(120) - 1, D(220)), kGrey);
    EXPECT_EQ(At(D(120) + 2, D(220)), kWhite);
    EXPECT_EQ(At(D(20), D(20)), kBackground);
}

TEST_P(ScaledBoard, EachGridLineIsOneWhiteAndOneBlackDevicePixelSideBySide) {
    // Across every line, through the middle of the squares beside it, on grey and white squares
    // and on the background below and right of the board: white, black, then what lies beside.
    for (int i = 0; i <= 8; ++i) {
        const int q = 40 + 40 * i;
        for (int c = 2; c < 6; ++c) {  // ranks 6 to 3 hold no pieces
            SCOPED_TRACE("line " + std::to_string(q) + ", square " + std::to_string(c));
            const int along = D(40 + 40 * c + 20);
            const ui::Colour before = i == 0 ? kBackground : Square(c, i - 1);
            const ui::Colour after = i == 8 ? kBackground : Square(c, i);
            // Horizontal line at q, read down a column; vertical line at q, read along a row.
            for (bool vertical : {false, true}) {
                auto at = [&](int across) {
                    return vertical ? At(D(q) + across, along) : At(along, D(q) + across);
                };
                EXPECT_EQ(at(-1), before);
                EXPECT_EQ(at(0), kWhite);
                EXPECT_EQ(at(1), kBlack);
                EXPECT_EQ(at(2), after);
                EXPECT_EQ(at(3), after);
            }
        }
    }
}

TEST_P(ScaledBoard, TheLinesRunUnbrokenThroughEveryCrossing) {
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            const int y = D(40 + 40 * i), x = D(40 + 40 * j);
            SCOPED_TRACE("crossing " + std::to_string(i) + ", " + std::to_string(j));
            auto line = [](ui::Colour c) { return c == kWhite || c == kBlack; };
            // The crossing itself is all line: the white pixels meet, the black ones meet, and
            // where a white line and a black one cross, one of the two lies on top.
            if (i < 8 && j < 8) {
                EXPECT_EQ(At(x, y), kWhite);
                EXPECT_EQ(At(x + 1, y + 1), kBlack);
                EXPECT_TRUE(line(At(x + 1, y)));
                EXPECT_TRUE(line(At(x, y + 1)));
            }
            // Beside it each line goes on in its own row and column, not one pixel off.
            if (j > 0 && i < 8) {  // the horizontal line, left of the crossing
                EXPECT_EQ(At(x - 1, y), kWhite);
                EXPECT_EQ(At(x - 1, y + 1), kBlack);
            }
            if (j < 8 && i < 8) {  // ... and right of it
                EXPECT_EQ(At(x + 2, y), kWhite);
                EXPECT_EQ(At(x + 2, y + 1), kBlack);
            }
            if (i > 0 && j < 8) {  // the vertical line, above the crossing
                EXPECT_EQ(At(x, y - 1), kWhite);
                EXPECT_EQ(At(x + 1, y - 1), kBlack);
            }
            if (i < 8 && j < 8) {  // ... and below it
                EXPECT_EQ(At(x, y + 2), kWhite);
                EXPECT_EQ(At(x + 1, y + 2), kBlack);
            }
        }
    }
}

TEST_P(ScaledBoard, FramesLieOnTheOutermostDevicePixelsEquallyThickAllRound) {
    START = 52;                 // e2
    Array_Move_Figure[0] = 36;  // e4
    Grab();
    const ui::Colour target = BoardColours[Opt[31]];
    const int thick = int(std::lround(GetParam() / 100.0));
    // e4 covers 200..239 x 200..239.
    const int left = D(200), right = D(240), top = D(200), bottom = D(240), middle = D(220);
    for (int k = 0; k < thick; ++k) {
        EXPECT_EQ(At(left + k, middle), target);
        EXPECT_EQ(At(right - 1 - k, middle), target);
        EXPECT_EQ(At(middle, top + k), target);
        EXPECT_EQ(At(middle, bottom - 1 - k), target);
    }
    EXPECT_NE(At(left + thick, middle), target);
    EXPECT_NE(At(right - 1 - thick, middle), target);
    EXPECT_NE(At(middle, top + thick), target);
    EXPECT_NE(At(middle, bottom - 1 - thick), target);
}

TEST_P(ScaledBoard, PiecesAreDrawnAtTheirDeviceSizeFiveLogicalPixelsIntoTheirSquares) {
    // The rook on a1 (grey square 40..79 x 320..359): its picture covers exactly the device
    // pixels of a 32 x 32 icon at 45, 325; everything else of the square keeps its colour.
    const int left = D(45), top = D(325), size = int(std::lround(32 * GetParam() / 100.0));
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    for (int y = D(320) + 2; y < D(360); ++y) {
        for (int x = D(40) + 2; x < D(80); ++x) {
            if (At(x, y) == kGrey) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    EXPECT_GE(minX, left);
    EXPECT_GE(minY, top);
    EXPECT_LT(maxX, left + size);
    EXPECT_LT(maxY, top + size);
    // The rook fills most of its icon: drawn at the full device size, not at the logical one.
    EXPECT_GT(maxY - minY, size * 3 / 4);
}

TEST_P(ScaledBoard, TheMoveListShowsItsBorderAllRound) {
    // The list's outermost device pixels: those whose middle lies inside its logical rectangle.
    const ui::Rect r = dlg->GetControl(IDC_MOVE_LIST).WindowRect();
    const double scale = GetParam() / 100.0;
    const int left = int(std::ceil(r.left * scale - 0.5));
    const int top = int(std::ceil(r.top * scale - 0.5));
    const int right = int(std::ceil(r.right * scale - 0.5)) - 1;
    const int middleX = (left + right) / 2, middleY = int(std::lround(r.top * scale)) + 40;
    // From the window's background into the list, a line of the border comes before its white.
    // (Below the list lies the window's picture, with no one background to start from.)
    struct Edge {
        const char* name;
        int x, y, dx, dy;
    };
    for (const Edge& e :
         {Edge{"top", middleX, top - 3, 0, 1}, Edge{"left", left - 3, middleY, 1, 0},
          Edge{"right", right + 3, middleY, -1, 0}}) {
        SCOPED_TRACE(e.name);
        const ui::Colour outside = At(e.x, e.y);
        ui::Colour first = outside;
        for (int k = 1; k <= 6 && first == outside; ++k) first = At(e.x + k * e.dx, e.y + k * e.dy);
        EXPECT_NE(first, outside);
        EXPECT_NE(first, kWhite);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledBoard, ::testing::Values(125, 150, 200),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
