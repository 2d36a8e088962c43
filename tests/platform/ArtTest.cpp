// SPDX-License-Identifier: GPL-3.0-or-later
// The art the program asks for exists, at its sizes, and renders crisply on a 2x screen.
#include <gtest/gtest.h>

#include "platform/Art.h"
#include "platform/Application.h"
#include "platform/detail/ArtLibrary.h"
#include "res/resource.h"

namespace {

// Checks the art by number in two ways: by asking whether a resource exists and how large it is,
// and by rendering it and inspecting the result. The tests that render call ui::EnsureApplication
// first, because Qt needs its application object before a pixmap can be made.
TEST(Art, EveryIconTheBoardCanAskForExists) {
    // The board shows icon Chess_Board[square] + Opt[1] with Opt[1] one of the two piece sets.
    for (int base : {IDI_PIECES_STANDARD, IDI_PIECES_ELABORATE})
        for (int code = 0; code <= 12; ++code)
            EXPECT_TRUE(ui::IconExists(base + code)) << base + code;
    EXPECT_TRUE(ui::IconExists(IDI_MAIN));
}

TEST(Art, BitmapsAndTheCursorExistAtTheirSizes) {
    // All nine navigation pictures, the "no" variants included, share one size.
    for (int id :
         {IDB_PREV_DIAGRAM, IDB_NEXT_DIAGRAM, IDB_PREV_LESSON, IDB_NEXT_LESSON, IDB_LEAVE_TUTORIAL,
          IDB_NO_PREV_DIAGRAM, IDB_NO_NEXT_DIAGRAM, IDB_NO_PREV_LESSON, IDB_NO_NEXT_LESSON}) {
        EXPECT_TRUE(ui::BitmapExists(id)) << id;
        EXPECT_EQ(ui::BitmapSize(id), (ui::Size{79, 76})) << id;
    }
    EXPECT_TRUE(ui::BitmapExists(IDB_BITBACK));
    EXPECT_EQ(ui::BitmapSize(IDB_BITBACK), (ui::Size{118, 162}));
    EXPECT_TRUE(ui::CursorExists(IDCUR_WAIT));
}

TEST(Art, IconsAreRenderedAtTheScreensResolution) {
    ui::EnsureApplication();
    const QPixmap one = ui::detail::IconPixmap(IDI_STD_WHITE_QUEEN, 1.0);
    const QPixmap two = ui::detail::IconPixmap(IDI_STD_WHITE_QUEEN, 2.0);
    EXPECT_EQ(one.size(), QSize(32, 32));
    // size() counts device pixels: 64 at scale 2.0 still covers 64 / 2 = 32 units on screen, which
    // the next check confirms.
    EXPECT_EQ(two.size(), QSize(64, 64));
    EXPECT_EQ(two.deviceIndependentSize(), QSizeF(32, 32));
}

TEST(Art, TheWaitCursorHasTheDesktopsSizeAndItsHotSpotInTheMiddle) {
    ui::EnsureApplication();
    // Kept so that later tests see the environment unchanged; a null value means the variable was
    // unset, which differs from set but empty.
    const QByteArray before = qgetenv("XCURSOR_SIZE");
    for (int size : {24, 40}) {
        qputenv("XCURSOR_SIZE", QByteArray::number(size));
        // The size has to be read anew at each call: a value remembered from the 24 round would
        // fail the 40 round, where the hot spot is 20, 20.
        const QCursor cursor = ui::detail::CursorShape(IDCUR_WAIT);
        EXPECT_EQ(cursor.pixmap().size(), QSize(size, size));
        EXPECT_EQ(cursor.hotSpot(), QPoint(size / 2, size / 2));
    }
    qputenv("XCURSOR_SIZE", "100000");  // a size no desktop has: the usual one
    EXPECT_EQ(ui::detail::CursorShape(IDCUR_WAIT).pixmap().size(), QSize(24, 24));
    if (before.isNull())
        qunsetenv("XCURSOR_SIZE");
    else
        qputenv("XCURSOR_SIZE", before);
}

TEST(Art, MissingArtGetsAVisiblePlaceholder) {
    ui::EnsureApplication();
    EXPECT_FALSE(ui::IconExists(4242));
    const QImage image = ui::detail::IconPixmap(4242, 1.0).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // One pixel near the top middle that is not fully transparent shows that something was drawn.
    EXPECT_GT(image.pixelColor(16, 4).alpha(), 0);
    // A missing bitmap gets the size of the navigation pictures.
    EXPECT_EQ(ui::detail::BitmapPixmap("4243", 1.0).size(), QSize(79, 76));
}

}  // namespace
