// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes as the user sees them: whole lines, no needless scroll bar, a fresh start when
// emptied, the keyboard's focus shown. On a template of this test's own, shaped like the lesson
// text and the piece choice, with a tree view beside them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>

#include "platform/Dialog.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "platform/detail/DialogImpl.h"

namespace {

using namespace res;

constexpr int kLists = 9201;
enum { kText = 2101, kPieces, kTree };
constexpr int kPieceSize = 42;

const DialogTemplate kListsTemplate{
    kLists,
    "Списки",
    200,
    120,
    Caption | ModalFrame,
    0,
    {
        {kText, ListBox, {5, 5, 150, 44}, "", NoSelection | VScroll | Border},
        {kPieces, ListBox, {5, 60, 116, 28}, "", Border | OwnerDrawFixed | MultiColumn},
        {kTree, TreeView, {160, 5, 35, 44}, "", HasButtons},
    }};

class ListBoxes : public ::testing::Test {
protected:
    ListBoxes() : template_(kListsTemplate) {}
    void SetUp() override {
        // The owner-drawn list gets its handler before Create; it paints nothing, as only sizes
        // matter here.
        dlg.HandleDrawItem(kPieces, [](const ui::DrawItem&) {});
        dlg.Create();
    }
    QListWidget& Widget(int id) {
        // The cast is unchecked, so id must name a list box of the template.
        return *static_cast<QListWidget*>(dlg.impl().byId.at(id)->widget.data());
    }
    void Fill(int id, int count) {
        ui::ListBox list = dlg.GetListBox(id);
        for (int i = 0; i < count; ++i) list.AddString("Строка " + std::to_string(i + 1));
        QApplication::processEvents();
    }

    // Members are built in this order and destroyed in reverse: the template is there before dlg
    // asks for kLists and outlives it.
    ui::test::TemplateForTests template_;
    ui::test::ScriptedUser user;
    ui::Dialog dlg{kLists};
};

TEST_F(ListBoxes, ShowOnlyWholeLines) {
    Fill(kText, 20);
    QListWidget& text = Widget(kText);
    const int line = text.sizeHintForRow(0);
    ASSERT_GT(line, 0);
    // With lines of 15 pixels a viewport of 45 passes, while 50 would show 5 pixels of a cut line.
    EXPECT_EQ(text.viewport()->height() % line, 0) << "viewport " << text.viewport()->height();
    EXPECT_GE(text.viewport()->height(), 3 * line);
}

TEST_F(ListBoxes, EmptyingOneStartsTheNextContentsAtTheTop) {
    ui::ListBox list = dlg.GetListBox(kText);
    Fill(kText, 40);
    list.SetCurSel(39);
    QApplication::processEvents();
    // Without this the last check would prove nothing, as a list that never scrolled is at 0
    // anyway.
    ASSERT_GT(Widget(kText).verticalScrollBar()->value(), 0);
    list.ResetContent();
    Fill(kText, 40);
    EXPECT_EQ(Widget(kText).verticalScrollBar()->value(), 0);
}

// The move list and the lesson texts: the current item (the last move shown, an entry under
// review) looks like every other, with the keyboard on the list or elsewhere (the keyboard
// shows on the list's border, outside its entries).
TEST_F(ListBoxes, ANoSelectionListMarksNoEntry) {
    Fill(kText, 3);
    ui::ListBox list = dlg.GetListBox(kText);
    list.SetCurSel(-1);
    QApplication::processEvents();
    QWidget* entries = Widget(kText).viewport();
    const QImage unmarked = entries->grab().toImage();
    list.SetCurSel(1);
    Widget(kText).setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Widget(kText).hasFocus());
    EXPECT_TRUE(entries->grab().toImage() == unmarked) << "focused on its current entry";
    Widget(kPieces).setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(entries->grab().toImage() == unmarked) << "its current entry";
}

// Tab to a list or a tree shows by its border in the highlight colour, also where no entry is
// marked; the border is the style's again when the keyboard goes elsewhere.
TEST_F(ListBoxes, AViewWithTheKeyboardShowsItByItsBorder) {
    Fill(kText, 3);
    for (int id : {kText, kTree}) {
        SCOPED_TRACE(id);
        QWidget& view = *dlg.impl().byId.at(id)->widget;
        const QRgb highlight = view.palette().color(QPalette::Highlight).rgb();
        auto topBorder = [&] {
            QApplication::processEvents();
            return view.grab().toImage().pixel(view.width() / 2, 0);
        };
        Widget(kPieces).setFocus();
        const QRgb before = topBorder();
        EXPECT_NE(before, highlight);
        view.setFocus();
        ASSERT_TRUE(view.hasFocus());
        EXPECT_EQ(topBorder(), highlight);
        Widget(kPieces).setFocus();
        EXPECT_EQ(topBorder(), before);
    }
}

TEST_F(ListBoxes, AMultiColumnListWithoutTheScrollStyleShowsItsItemsWhole) {
    ui::ListBox pieces = dlg.GetListBox(kPieces);
    for (int i = 0; i < 4; ++i) {
        pieces.SetColumnWidth(kPieceSize);
        pieces.AddString("");
        pieces.SetItemHeight(kPieceSize);
    }
    QApplication::processEvents();
    QListWidget& widget = Widget(kPieces);
    EXPECT_FALSE(widget.horizontalScrollBar()->isVisible());
    // Exactly one item high: a horizontal scroll bar would have taken its height from the
    // viewport.
    EXPECT_EQ(widget.viewport()->height(), kPieceSize);
}

}  // namespace
