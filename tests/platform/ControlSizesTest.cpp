// SPDX-License-Identifier: GPL-3.0-or-later
// Controls drawn whole where their templates place them: a check box's box in a low row, the
// tab rows and the pane's border above pages placed where the program puts them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QStyleOptionButton>

#include "platform/Dialog.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "platform/detail/ControlWidgets.h"

namespace {

using namespace res;

constexpr int kSizes = 9301, kPage = 9302;
enum { kLowCheck = 2111, kTabs, kPageCheck };
// Where the settings dialog puts its pages inside its tab control.
constexpr int kPageLeft = 10, kPageTop = 45;

const DialogTemplate kSizesTemplate{kSizes,
                                    "Размеры",
                                    237,
                                    181,
                                    Caption | ModalFrame,
                                    0,
                                    {
                                        {kLowCheck, CheckBox, {19, 5, 55, 8}, "По урокам", TabStop},
                                        {kTabs, TabControl, {10, 20, 215, 140}, "", MultiLineTabs},
                                    }};
const DialogTemplate kPageTemplate{
    kPage, "", 196, 106, ChildPage, 0, {{kPageCheck, CheckBox, {5, 5, 80, 10}, "На странице"}}};

class ControlSizes : public ::testing::Test {
protected:
    ControlSizes() : sizes_(kSizesTemplate), page_(kPageTemplate) {}
    void SetUp() override { dlg.Create(); }
    QWidget& Widget(int id) { return *dlg.impl().byId.at(id)->widget; }

    ui::test::TemplateForTests sizes_, page_;
    ui::test::ScriptedUser user;
    ui::Dialog dlg{kSizes};
};

TEST_F(ControlSizes, ACheckBoxInALowRowShowsItsWholeBox) {
    auto& box = static_cast<QCheckBox&>(Widget(kLowCheck));
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect indicator =
        box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    EXPECT_TRUE(box.rect().contains(indicator))
        << "box " << indicator.y() << "+" << indicator.height() << " in " << box.height();
}

TEST_F(ControlSizes, PagesSitBelowTheTabRowsAndThePanesBorder) {
    ui::TabControl tabs = dlg.GetTabControl(kTabs);
    for (const char* label :
         {"Эффекты", "Ходы", "Превращение", "Обучение", "Уровень", "Турниры", "Разное"})
        tabs.InsertItem(tabs.GetCurSel() + 100, label);
    ui::Dialog page(kPage);
    page.CreateChild(dlg, kTabs, kPageLeft, kPageTop);
    page.Show(true);
    auto& control = static_cast<ui::detail::TabControlWidget&>(Widget(kTabs));
    const int rowsBottom = control.bar()->geometry().bottom();
    ASSERT_GT(control.bar()->heightFor(control.width()), control.bar()->heightFor(10000))
        << "the seven tabs take two rows";
    // The pane's border runs along the bottom of the tab rows; the page starts below it.
    const int border = 2;
    EXPECT_LE(rowsBottom + border, kPageTop) << "tab rows end at " << rowsBottom;
}

}  // namespace
