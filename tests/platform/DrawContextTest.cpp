// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing on an off-screen surface, checked pixel by pixel.
#include <gtest/gtest.h>

#include "platform/Art.h"
#include "platform/DrawContext.h"
#include "res/resource.h"

namespace {

// Draws on a small off-screen surface and reads single pixels back, looking just inside and just
// outside each edge to pin down which pixels a call covers. The fixture starts every test on a
// white 40 by 30 surface. Colours are written with red in the lowest byte, so 0x0000FF is red and
// 0xFF0000 is blue.
constexpr ui::Colour kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000;

class Drawing : public ::testing::Test {
protected:
    // dc refers to the context of surface, so surface has to stay declared before it.
    Drawing() : surface(40, 30), dc(surface.Context()) {
        dc.FillRect({0, 0, 40, 30}, ui::Brush{kWhite});
    }
    ui::Colour At(int x, int y) { return surface.PixelAt(x, y); }
    ui::Surface surface;
    ui::DrawContext& dc;
};

TEST_F(Drawing, FillRectLeavesRightAndBottomOut) {
    // Columns 5 to 8 and rows 6 to 9 are filled; column 9 and row 10 are already outside.
    dc.FillRect({5, 6, 9, 10}, ui::Brush{kRed});
    EXPECT_EQ(At(5, 6), kRed);
    EXPECT_EQ(At(8, 9), kRed);
    EXPECT_EQ(At(9, 9), kWhite);
    EXPECT_EQ(At(8, 10), kWhite);
    EXPECT_EQ(At(4, 6), kWhite);
}

TEST_F(Drawing, FrameRectIsOnePixelOnTheOutermostPixels) {
    // Right 20 and bottom 18 are left out, so the frame runs along columns 10 and 19 and rows 10
    // and 17.
    dc.FrameRect({10, 10, 20, 18}, ui::Brush{kBlue});
    for (auto [x, y] :
         {std::pair{10, 10}, {19, 10}, {10, 17}, {19, 17}, {15, 10}, {15, 17}, {10, 14}, {19, 14}})
        EXPECT_EQ(At(x, y), kBlue) << x << "," << y;
    for (auto [x, y] : {std::pair{11, 11}, {18, 16}, {20, 14}, {15, 18}, {9, 14}})
        EXPECT_EQ(At(x, y), kWhite) << x << "," << y;
}

struct LineCase {
    int x0, y0, x1, y1;
};

// Drawing already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Lines : public Drawing, public ::testing::WithParamInterface<LineCase> {};

// A line covers its start point and every pixel up to its end point, which it leaves out.
TEST_P(Lines, StopJustBeforeTheEndPoint) {
    const LineCase c = GetParam();
    dc.SelectPen({kRed, 1});
    dc.MoveTo(c.x0, c.y0);
    dc.LineTo(c.x1, c.y1);
    // The step is the sign of the distance, -1, 0 or 1 on each axis. From 25,7 to 5,7 it is -1,0:
    // the loop checks x from 25 down to 6, then 5 and 26 must be white. The loop ends only if
    // these steps meet the end point, so new cases must be straight or exactly diagonal.
    const int dx = (c.x1 > c.x0) - (c.x1 < c.x0), dy = (c.y1 > c.y0) - (c.y1 < c.y0);
    int count = 0;
    for (int x = c.x0, y = c.y0; x != c.x1 || y != c.y1; x += dx, y += dy, ++count)
        EXPECT_EQ(At(x, y), kRed) << x << "," << y;
    EXPECT_EQ(At(c.x1, c.y1), kWhite);
    EXPECT_EQ(At(c.x0 - dx, c.y0 - dy), kWhite);
    // Guards against a case whose start and end coincide, which would check no red pixel at all.
    EXPECT_GT(count, 0);
}

// At 100 % a hairline `across` pixels further on is the one-pixel line there, end point left out.
TEST_P(Lines, HairlinesLieAcrossPixelsBesideTheirLine) {
    const LineCase c = GetParam();
    const bool horizontal = c.y0 == c.y1;
    dc.SelectPen({kBlue, 1});
    for (int across = 0; across < 3; across += 2) {
        dc.MoveTo(c.x0, c.y0);
        dc.HairlineTo(c.x1, c.y1, across);
    }
    const int dx = (c.x1 > c.x0) - (c.x1 < c.x0), dy = (c.y1 > c.y0) - (c.y1 < c.y0);
    for (int x = c.x0 - dx, y = c.y0 - dy;; x += dx, y += dy) {
        const bool on = (x != c.x0 - dx || y != c.y0 - dy) && (x != c.x1 || y != c.y1);
        for (int across = 0; across < 4; ++across) {
            const ui::Colour expected = on && across % 2 == 0 ? kBlue : kWhite;
            EXPECT_EQ(horizontal ? At(x, y + across) : At(x + across, y), expected)
                << x << "," << y << " across " << across;
        }
        if (x == c.x1 && y == c.y1) break;
    }
    // A line of no length, or a slanted one, draws nothing.
    dc.MoveTo(30, 20);
    dc.HairlineTo(30, 20);
    dc.HairlineTo(35, 25);
    EXPECT_EQ(At(30, 20), kWhite);
    EXPECT_EQ(At(32, 22), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Directions, Lines,
                         ::testing::Values(LineCase{5, 5, 25, 5}, LineCase{25, 7, 5, 7},
                                           LineCase{8, 3, 8, 20}, LineCase{9, 20, 9, 3}));

TEST_F(Drawing, OpaqueTextFillsItsCellWithTheBackgroundColour) {
    dc.SelectFont(ui::Font{"Times New Roman", 25, 9, 400});
    const ui::Size cell = dc.TextExtent("8");
    EXPECT_EQ(cell.cy, 25);
    EXPECT_GT(cell.cx, 0);
    // A grey with three equal parts, neither the white of the surface nor the black of the digit.
    dc.SetBackgroundColour(0xBEBEBE);
    dc.TextOut(2, 1, "8");
    EXPECT_EQ(At(2, 1), 0xBEBEBE);  // the cell's corner
    // The cell starts at 2,1, so its last pixel is one less than start plus extent on both axes.
    EXPECT_EQ(At(2 + cell.cx - 1, 1 + cell.cy - 1), 0xBEBEBE);
    EXPECT_EQ(At(2 + cell.cx, 1), kWhite);
    int dark = 0;
    for (int y = 1; y < 1 + cell.cy; ++y)
        for (int x = 2; x < 2 + cell.cx; ++x) dark += ui::RedOf(At(x, y)) < 0x60;
    EXPECT_GT(dark, 10);  // the digit itself, in black
}

TEST_F(Drawing, TransparentTextLeavesTheBackground) {
    dc.SetBackgroundOpaque(false);
    // Red is set as the background colour only to be searched for: any red pixel would show that
    // the cell was filled after all.
    dc.SetBackgroundColour(kRed);
    dc.TextOut(0, 0, "A");
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_NE(At(x, y), kRed);
}

TEST_F(Drawing, AnEmptySquareIconLeavesTheSquareAsItWas) {
    dc.FillRect({0, 0, 40, 30}, ui::Brush{kBlue});
    dc.DrawIcon(4, 0, IDI_STD_EMPTY);
    // Both piece sets have their own empty icon, and each must be fully transparent.
    dc.DrawIcon(4, 0, IDI_FANCY_EMPTY);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(At(x, y), kBlue) << x << "," << y;
}

TEST_F(Drawing, APieceIconCoversOnlyItsOwn32By32Pixels) {
    dc.FillRect({0, 0, 40, 30}, ui::Brush{kBlue});
    // The shared surface is only 30 high, too low for a 32-pixel icon with a margin around it.
    // This one leaves 4 pixels free on every side.
    ui::Surface big(40, 40);
    big.Context().FillRect({0, 0, 40, 40}, ui::Brush{kBlue});
    big.Context().DrawIcon(4, 4, IDI_STD_WHITE_KING);
    int changed = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 4 && x < 36 && y >= 4 && y < 36;
            if (!inside) {
                ASSERT_EQ(big.PixelAt(x, y), kBlue) << x << "," << y;
            }
            changed += inside && big.PixelAt(x, y) != kBlue;
        }
    // The icon covers 32 * 32 = 1024 pixels; more than 100 of them changed means that a piece was
    // really drawn.
    EXPECT_GT(changed, 100);
}

}  // namespace
