// SPDX-License-Identifier: GPL-3.0-or-later
// Group boxes of the program's templates as they are drawn: the frame line runs through the
// middle of the title, and no control inside a box covers its frame or its title.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "platform/detail/DialogImpl.h"
#include "res/DialogTemplate.h"
#include "res/resource.h"

namespace {

// Checks drawn dialogs by their pixels instead of by the geometry the layout code claims.
// ShootClient renders a dialog's client area, and FindDrawing searches that image for a group's
// frame line and the gap its title leaves in it. The parameterised test runs over the templates
// that have a group box and compares the found strips with the rectangles of the other controls.
// The last test measures one known group for the height of its line and the centring of its title.
struct DrawnGroup {
    int lineY = -1;  // the frame's top line
    std::vector<QRect> lines;
    QRect title;  // the gap of the title in the top line, as high as the text around it
};

// Where a group box's drawing lies, found in the pixels of its dialog's client area (client
// coordinates).
DrawnGroup FindDrawing(const QImage& client, const QColor& background, const QRect& group) {
    auto drawn = [&](int x, int y) { return client.pixelColor(x, y) != background; };
    DrawnGroup found;
    // Three pixels in from the right edge, this column is clear of the right-hand strip, which
    // covers right - 1 and right. The first drawn pixel going down it is taken as the top line.
    const int probe = group.right() - 3;
    for (int y = group.top(); y <= group.bottom() && found.lineY < 0; ++y)
        if (drawn(probe, y)) found.lineY = y;
    // With nothing drawn in the column, lineY stays -1 and the rectangles stay empty, so callers
    // check lineY before using the rest.
    if (found.lineY < 0) return found;
    // QRect::bottom() is the last row inside, hence the + 1: a group from row 10 to row 59 with
    // its line at 16 gives a height of 44.
    const int top = found.lineY, w = group.width(), h = group.bottom() + 1 - top;
    found.lines = {QRect(group.left(), top, w, 2), QRect(group.left(), group.bottom() - 1, w, 2),
                   QRect(group.left(), top, 2, h), QRect(group.right() - 1, top, 2, h)};
    int gapLeft = -1, gapRight = -1;
    // The gap runs from the first background pixel on the line to the last one. Letter strokes
    // crossing that row are drawn pixels inside the gap and do not split it.
    for (int x = group.left() + 3; x < group.right() - 3; ++x)
        if (!drawn(x, top)) {
            if (gapLeft < 0) gapLeft = x;
            gapRight = x;
        }
    if (gapLeft >= 0)
        found.title =
            QRect(gapLeft, group.top(), gapRight - gapLeft + 1, 2 * (top - group.top()) + 2);
    return found;
}

// The client area as drawn, and its background colour.
struct Shot {
    QImage image;
    QColor background;
};

Shot ShootClient(ui::Dialog& dlg) {
    QWidget& client = *dlg.impl().client;
    return {client.grab().toImage(), client.palette().color(QPalette::Window)};
}

// rect is relative to the widget's parent, yet it is compared with client coordinates; that holds
// for direct children of the client widget.
struct Placed {
    int id;
    res::ControlKind kind;
    QRect rect;
    QWidget* widget;
};

class TemplateGroups : public ::testing::TestWithParam<const res::DialogTemplate*> {};

TEST_P(TemplateGroups, NoControlCoversAFrameOrATitle) {
    const res::DialogTemplate& t = *GetParam();
    ui::test::ScriptedUser user;
    ui::Dialog dlg(t.id);
    dlg.Create();
    const Shot shot = ShootClient(dlg);
    std::vector<Placed> placed;
    for (const auto& core : dlg.impl().controls)
        placed.push_back({core->id, core->kind, core->widget->geometry(), core->widget});
    for (const Placed& group : placed) {
        if (group.kind != res::GroupBox) continue;
        const DrawnGroup drawing = FindDrawing(shot.image, shot.background, group.rect);
        ASSERT_GE(drawing.lineY, 0) << "group " << group.id << " shows no frame";
        for (const Placed& other : placed) {
            // Skips the group itself, other groups, and controls lying wholly outside this one.
            if (other.kind == res::GroupBox || !other.rect.intersects(group.rect)) continue;
            for (const QRect& line : drawing.lines)
                EXPECT_FALSE(other.rect.intersects(line))
                    << "control " << other.id << " crosses the frame of group " << group.id
                    << " in dialog " << t.id;
            EXPECT_FALSE(other.rect.intersects(drawing.title))
                << "control " << other.id << " covers the title of group " << group.id
                << " in dialog " << t.id;
        }
    }
}

std::vector<const res::DialogTemplate*> TemplatesWithGroups() {
    std::vector<const res::DialogTemplate*> with;
    for (const res::DialogTemplate* t : res::AllDialogTemplates())
        for (const res::ControlRow& row : t->controls)
            if (row.kind == res::GroupBox) {
                with.push_back(t);
                // One entry per template, however many groups it has: the id becomes the test's
                // name, and GoogleTest rejects duplicate names.
                break;
            }
    return with;
}

INSTANTIATE_TEST_SUITE_P(All, TemplateGroups, ::testing::ValuesIn(TemplatesWithGroups()),
                         [](const auto& info) { return std::to_string(info.param->id); });

TEST(GroupBox, TheFrameRunsThroughTheTitlesMiddleAndACentredTitleSitsInTheMiddle) {
    ui::test::ScriptedUser user;
    ui::Dialog page(IDD_PAGE_MOVES);
    page.Create();
    QWidget& group = *page.impl().byId.at(IDC_MV_GROUP)->widget;
    const Shot shot = ShootClient(page);
    const DrawnGroup drawing = FindDrawing(shot.image, shot.background, group.geometry());
    // The line should lie half a text height below the group's top; the two pixels allow for
    // rounding and font differences.
    EXPECT_NEAR(drawing.lineY - group.y(), group.fontMetrics().height() / 2, 2);
    EXPECT_NEAR(drawing.title.center().x(), group.geometry().center().x(), 2);
}

}  // namespace
