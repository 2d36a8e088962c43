// SPDX-License-Identifier: GPL-3.0-or-later
// The control kinds of the templates and the notifications they send, on a template of this
// test's own, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/Dialog.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "platform/detail/DialogImpl.h"
#include "res/Accelerators.h"
#include "res/resource.h"

namespace {

using namespace res;

// Drives a dialog made from a template of this test's own and compares what its handlers wrote
// down. Probe adds a short word to log for each notification; a test acts through the driver as a
// user, or through the control objects as the program does, and compares the whole string, so a
// missing, extra or misplaced notification fails. SetUp creates the dialog, and OnInitDialog fills
// the controls and empties the log last. ScriptedUser keeps the help topics shown and passes on
// misuse through a replaceable reporter.
constexpr int kProbe = 9001, kPage = 9002;
enum {
    kEdit = 2001,
    kOther,
    kSpin,
    kList,
    kCombo,
    kNames,
    kSlider,
    kTree,
    kTabs,
    kPush,
    kCheck,
    kRadioA,
    kRadioB,
    kRadioC,
    kPageCheck
};

// The order of the controls matters: kSpin takes the edit listed just before it as its buddy, and
// a radio group runs from one Group flag to the next, so kRadioA and kRadioB belong together and
// kRadioC stands alone. The 3 on kEdit is its text limit. The empty strings give the owner-drawn
// lists their number of items.
const DialogTemplate kProbeTemplate{
    kProbe,
    "Проба",
    300,
    200,
    Caption | SystemMenu | ModalFrame | ContextHelp | EnterMovesFocus,
    0,
    {
        {kEdit, Edit, {5, 5, 40, 12}, "", Border, 3},
        {kSpin, UpDown, {45, 5, 10, 12}, "", AutoBuddy | ArrowKeys},
        {kOther, Edit, {60, 5, 40, 12}, "", Border},
        {kList, ListBox, {5, 20, 60, 40}, "", OwnerDrawFixed | Border, 0, {"", "", ""}},
        {kCombo, ComboBox, {70, 20, 60, 50}, "", OwnerDrawFixed, 0, {"", ""}},
        {kNames, ComboBox, {140, 20, 60, 50}, "", Editable, 25, {"Первый", "Второй"}},
        {kSlider, Slider, {5, 65, 80, 15}, "", NoTicks},
        {kTree, TreeView, {90, 65, 60, 50}, "", HasButtons | LinesAtRoot},
        {kPush, PushButton, {160, 65, 50, 14}, "&Нажать"},
        {kCheck, CheckBox, {160, 85, 50, 10}, "Флажок"},
        {kRadioA, RadioButton, {160, 100, 50, 10}, "А", Group},
        {kRadioB, RadioButton, {160, 112, 50, 10}, "Б"},
        {kRadioC, RadioButton, {160, 124, 50, 10}, "В", Group},
        {kTabs, TabControl, {5, 120, 140, 75}, ""},
        {IDOK, PushButton, {220, 5, 50, 14}, "OK", DefaultButton},
    }};

const DialogTemplate kPageTemplate{
    kPage, "", 100, 30, ChildPage, 0, {{kPageCheck, CheckBox, {5, 5, 80, 10}, "На странице"}}};

class Probe : public ui::Dialog {
public:
    Probe() : Dialog(kProbe) {
        HandleCommand(kPush, [this] { log += "push;"; });
        HandleCommand(kCheck, [this] { log += "check;"; });
        HandleCommand(kRadioA, [this] { log += "A;"; });
        HandleCommand(kRadioB, [this] { log += "B;"; });
        HandleEditChange(kEdit, [this] { log += "edit=" + GetEdit(kEdit).Text() + ";"; });
        HandleEditChange(kNames, [this] { log += "typed=" + GetComboBox(kNames).Text() + ";"; });
        HandleSelChange(
            kList, [this] { log += "list" + std::to_string(GetListBox(kList).GetCurSel()) + ";"; });
        HandleSelChange(kNames, [this] {
            log += "names" + std::to_string(GetComboBox(kNames).GetCurSel()) + ";";
        });
        HandleCloseUp(kNames, [this] { log += "closeup;"; });
        HandleSliderRelease(kSlider, [this] {
            log += "slider" + std::to_string(GetSlider(kSlider).GetPos()) + ";";
        });
        HandleUpDownDelta(kSpin, [this](int delta) {
            log += "delta" + std::to_string(delta) + ";";
            return true;
        });
        // The question comes before the change, so GetSelectedItem still gives the old item here.
        // Returning false keeps it selected.
        HandleTreeSelChanging(kTree, [this](ui::TreeItem next) {
            log += "tree" + std::to_string(next) + "from" +
                   std::to_string(GetTreeView(kTree).GetSelectedItem()) + ";";
            return next != refusedItem;
        });
        // Here too the current tab is still the one being left, and false keeps it.
        HandleTabChanging(kTabs, [this] {
            log += "leaving" + std::to_string(GetTabControl(kTabs).GetCurSel()) + ";";
            return allowTabChange;
        });
        HandleTabChange(kTabs, [this] {
            log += "tab" + std::to_string(GetTabControl(kTabs).GetCurSel()) + ";";
        });
        // The item's data is its colour, with red in the lowest byte: 0x0000FF is red and 0xFF0000
        // is blue.
        HandleDrawItem(kList, [](const ui::DrawItem& item) {
            item.dc->FillRect(item.rect.Shrunk(2), ui::Brush{ui::Colour(item.data)});
        });
        // Unlike the list's handler, this one has to cope with a negative index, for which there
        // is no colour to draw.
        HandleDrawItem(kCombo, [](const ui::DrawItem& item) {
            if (item.index >= 0)
                item.dc->FillRect(item.rect.Shrunk(2), ui::Brush{ui::Colour(item.data)});
        });
        // kPageCheck is not on this dialog but on the child page, which finds its topic through
        // this table.
        SetHelpTopics({{kEdit, 501}, {kPageCheck, 502}});
    }
    bool OnInitDialog() override {
        ui::ListBox list = GetListBox(kList);
        list.SetItemHeight(20);
        for (int i = 0; i < 3; ++i)
            list.SetItemData(i, std::intptr_t(i == 1 ? 0x0000FF : 0x00FF00));
        ui::ComboBox combo = GetComboBox(kCombo);
        combo.SetItemData(0, 0xFF0000);
        combo.SetItemData(1, 0x00FFFF);
        combo.SetCurSel(0);
        ui::TreeView tree = GetTreeView(kTree);
        root = tree.InsertItem("Турнир");
        first = tree.InsertItem("Участник 1", root);
        second = tree.InsertItem("Участник 2", root);
        ui::TabControl tabs = GetTabControl(kTabs);
        tabs.InsertItem(0, "Первая");
        tabs.InsertItem(1, "Вторая", 77);
        // Has to stay last: whatever filling the controls has logged is dropped, so that each
        // test's string starts empty.
        log.clear();
        return true;
    }
    void OnCancel() override {
        log += "cancel;";
        EndDialog(IDCANCEL);
    }
    std::string log;
    // The tree reports 0 when nothing is selected. With -1 no item is refused until a test names
    // one.
    ui::TreeItem root = 0, first = 0, second = 0, refusedItem = -1;
    bool allowTabChange = true;
};

class Controls : public ::testing::Test {
protected:
    Controls() : probeTemplate_(kProbeTemplate), pageTemplate_(kPageTemplate) {}
    // Members are built in the order of their declaration, so the templates below come into being
    // after dlg. Creating the window therefore has to wait for SetUp, when both are there.
    void SetUp() override { dlg.Create(); }
    ui::test::DialogDriver driver{dlg};
    Probe dlg;
    ui::test::ScriptedUser user;

private:
    ui::test::TemplateForTests probeTemplate_, pageTemplate_;
};

TEST_F(Controls, EditsReportTypingAndSettingAlikeAndKeepTheirLimit) {
    driver.SetText(kEdit, "12");
    // An edit reports text set by the program as well, unlike the lists, whose SetCurSel stays
    // silent.
    dlg.GetEdit(kEdit).SetText("7");
    // The limit of 3 cuts the text to "123", and the whole entry is reported once.
    driver.SetText(kEdit, "12345");
    EXPECT_EQ(dlg.log, "edit=12;edit=7;edit=123;");
}

TEST_F(Controls, EnterMovesTheFocusOnInsteadOfEndingTheDialog) {
    // The template has a default button, yet Enter in an edit only moves the focus.
    driver.Focus(kEdit);
    driver.PressKey(KeyEnter);
    EXPECT_TRUE(dlg.IsOpen());
    EXPECT_NE(dlg.FocusedControlId(), kEdit);
    EXPECT_NE(dlg.FocusedControlId(), 0);
    driver.Focus(kPush);
    driver.PressKey(KeyEnter);  // on a push button Enter presses it
    EXPECT_EQ(dlg.log, "push;");
    EXPECT_TRUE(dlg.IsOpen());
}

TEST_F(Controls, EscapeCancelsTheDialog) {
    driver.Focus(kOther);
    driver.PressKey(KeyEscape);
    EXPECT_EQ(dlg.log, "cancel;");
    EXPECT_EQ(dlg.EndCode(), IDCANCEL);
}

TEST_F(Controls, UpDownArrowsAndTheArrowKeysOfItsBuddyReportDeltas) {
    driver.Arrow(kSpin, -1);
    driver.Arrow(kSpin, +1);
    driver.Focus(kEdit);
    // The up arrow counts as -1 and the down arrow as +1, just like the two arrows of the control
    // itself.
    driver.PressKey(KeyUp);
    driver.PressKey(KeyDown);
    driver.Focus(kOther);  // not its buddy
    driver.PressKey(KeyUp);
    EXPECT_EQ(dlg.log, "delta-1;delta1;delta-1;delta1;");
    EXPECT_EQ(dlg.GetUpDown(kSpin).Buddy().Id(), kEdit);
}

TEST_F(Controls, ListsAndCombosReportTheUsersChoiceOnly) {
    // Both lists are first set to something else, so that the user's choice below is a real
    // change. These two calls must leave no trace in the log.
    dlg.GetListBox(kList).SetCurSel(2);
    dlg.GetComboBox(kNames).SetCurSel(1);
    driver.Select(kList, 1);
    driver.Select(kNames, 0);
    driver.SetText(kNames, "Новый");
    EXPECT_EQ(dlg.log, "list1;names0;closeup;typed=Новый;");
    EXPECT_EQ(dlg.GetComboBox(kNames).Text(), "Новый");
}

TEST_F(Controls, SlidersReportOnlyTheirRelease) {
    ui::Slider slider = dlg.GetSlider(kSlider);
    slider.SetRange(0, 12);
    slider.SetPos(3);
    EXPECT_EQ(dlg.log, "");
    // However far the slider moves, one report comes at the end, with the final position.
    driver.SlideTo(kSlider, 7);
    EXPECT_EQ(dlg.log, "slider7;");
    EXPECT_EQ(slider.GetRangeMax(), 12);
}

TEST_F(Controls, RadioButtonsUncheckOnlyTheirOwnGroup) {
    // kRadioC has no handler, so this click is missing from the log. It is checked first to show
    // that the clicks in the other group leave it alone.
    driver.Click(kRadioC);
    driver.Click(kRadioA);
    driver.Click(kRadioB);
    EXPECT_EQ(dlg.GetButton(kRadioA).GetCheck(), 0);
    EXPECT_EQ(dlg.GetButton(kRadioB).GetCheck(), 1);
    EXPECT_EQ(dlg.GetButton(kRadioC).GetCheck(), 1);
    // The button stays checked but still reports the click, hence the second "B;" in the log.
    driver.Click(kRadioB);  // clicking the checked one keeps it checked
    EXPECT_EQ(dlg.GetButton(kRadioB).GetCheck(), 1);
    driver.Click(kCheck);
    EXPECT_EQ(dlg.GetButton(kCheck).GetCheck(), 1);
    EXPECT_EQ(dlg.log, "A;B;B;check;");
}

TEST_F(Controls, TreeSelectionIsAskedForBeforeItChangesAndMayBeRefused) {
    ui::TreeView tree = dlg.GetTreeView(kTree);
    // Selecting from the program asks the handler just as a user's choice does.
    EXPECT_TRUE(tree.SelectItem(dlg.root));
    driver.SelectTreeItem(kTree, dlg.first);
    dlg.refusedItem = dlg.second;
    driver.SelectTreeItem(kTree, dlg.second);
    // A refusal comes back as false. Both refused attempts are logged as coming from the first
    // item, which stays selected.
    EXPECT_FALSE(tree.SelectItem(dlg.second));
    EXPECT_EQ(tree.GetSelectedItem(), dlg.first);
    // The tree hands out the item numbers, so the expected text is put together from them.
    const std::string r = std::to_string(dlg.root), f = std::to_string(dlg.first),
                      s = std::to_string(dlg.second);
    EXPECT_EQ(dlg.log, "tree" + r + "from0;tree" + f + "from" + r + ";tree" + s + "from" + f +
                           ";tree" + s + "from" + f + ";");
    EXPECT_EQ(tree.GetChildCount(dlg.root), 2);
    tree.DeleteItem(dlg.second);
    EXPECT_EQ(tree.GetChildCount(dlg.root), 1);
    EXPECT_EQ(tree.GetItemText(dlg.first), "Участник 1");
}

TEST_F(Controls, TabChangesAreAskedForAndReported) {
    ui::TabControl tabs = dlg.GetTabControl(kTabs);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    dlg.allowTabChange = false;
    // The refused change logs "leaving0" without a "tab" after it; the allowed one below logs
    // "leaving0" and then "tab1".
    driver.Select(kTabs, 1);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    dlg.allowTabChange = true;
    driver.Select(kTabs, 1);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(tabs.GetItemData(1), 77);
    EXPECT_EQ(dlg.log, "leaving0;leaving0;tab1;");
}

TEST_F(Controls, ChildPagesLiveInTheTabControlAndShareTheHelpTopics) {
    ui::Dialog page(kPage);
    std::string clicked;
    page.HandleCommand(kPageCheck, [&] { clicked += "page;"; });
    page.CreateChild(dlg, kTabs, 10, 45);
    EXPECT_FALSE(page.IsVisible());
    page.Show(true);
    driver.Click(kPush);
    ui::test::DialogDriver pageDriver(page);
    pageDriver.Click(kPageCheck);
    EXPECT_EQ(clicked, "page;");
    // The page's rectangle repeats the offsets given to CreateChild; it is not measured from the
    // screen.
    EXPECT_EQ(page.WindowRect().left, 10);
    EXPECT_EQ(page.WindowRect().top, 45);
    pageDriver.Focus(kPageCheck);
    pageDriver.PressKey(KeyF1);
    driver.Focus(kEdit);
    driver.PressKey(KeyF1);
    driver.Focus(kOther);  // no topic: nothing
    driver.PressKey(KeyF1);
    // The page has no topics of its own: 502 comes from the dialog's table. F1 on kOther adds
    // nothing.
    EXPECT_EQ(user.HelpShown(), (std::vector<int>{502, 501}));
}

TEST_F(Controls, OwnerDrawnItemsArePaintedByTheDialog) {
    QWidget* list = dlg.impl().byId.at(kList)->widget;
    const QImage listImage = list->grab().toImage();
    // Rows are 20 pixels high, so 10 and 30 pixels down are the middles of items 0 and 1, well
    // inside the 2 pixels the handler leaves free at the edge.
    const QRect inner = list->contentsRect();
    // Item 1 (20 pixels high) in red, items 0 and 2 in green.
    EXPECT_EQ(listImage.pixelColor(inner.left() + 10, inner.top() + 30), QColor(0xFF, 0, 0));
    EXPECT_EQ(listImage.pixelColor(inner.left() + 10, inner.top() + 10), QColor(0, 0xFF, 0));
    QWidget* combo = dlg.impl().byId.at(kCombo)->widget;
    const QImage comboImage = combo->grab().toImage();
    int blue = 0;
    // Counts the blue pixels along the middle line, since only a part of the combo box is filled
    // with the colour of item 0.
    for (int x = 0; x < comboImage.width(); ++x)
        blue += comboImage.pixelColor(x, comboImage.height() / 2) == QColor(0, 0, 0xFF);
    EXPECT_GT(blue, 20);
}

TEST_F(Controls, AWrongIdOrKindIsReported) {
    std::vector<std::string> failures;
    ui::test::ScriptedUser::SetFailureReporter(
        [&](const std::string& m) { failures.push_back(m); });
    // The control exists but is a push button: using it as an edit is reported and the test runs
    // on.
    dlg.GetEdit(kPush).SetText("x");
    dlg.GetButton(4242).Enable(false);
    // The first reporter refers to the local vector, so it must be replaced before the test ends.
    // This comes ahead of the ASSERT, which would leave the test early on failure.
    ui::test::ScriptedUser::SetFailureReporter([](const std::string& m) { ADD_FAILURE() << m; });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("is a push button, not an edit"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("has no control 4242"), std::string::npos) << failures[1];
}

TEST_F(Controls, DisabledControlsCannotBeUsed) {
    std::vector<std::string> failures;
    ui::test::ScriptedUser::SetFailureReporter(
        [&](const std::string& m) { failures.push_back(m); });
    dlg.GetButton(kPush).Enable(false);
    // The driver will not press a disabled button: it reports the attempt, and the handler does
    // not run.
    driver.Click(kPush);
    ui::test::ScriptedUser::SetFailureReporter([](const std::string& m) { ADD_FAILURE() << m; });
    EXPECT_EQ(dlg.log, "");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("disabled"), std::string::npos);
}

}  // namespace

namespace {

// Key presses the desktop delivers to a control pass the dialog's key chain first.
TEST_F(Controls, KeysDeliveredToAControlPassTheDialogFirst) {
    QWidget* edit = dlg.impl().byId.at(kEdit)->widget;
    edit->setFocus();
    // The event goes straight to the widget, past the driver. The up arrow still reaches kSpin
    // through its buddy and logs "delta-1".
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(edit, &up);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    EXPECT_TRUE(dlg.IsOpen());
    EXPECT_NE(dlg.FocusedControlId(), kEdit);
    // By now the focus has moved on, but sendEvent delivers to the widget it is given, so the edit
    // still gets the key and the dialog is cancelled.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(edit, &escape);
    EXPECT_EQ(dlg.log, "delta-1;cancel;");
}

}  // namespace
