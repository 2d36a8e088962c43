// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as the desktop delivers them to the main window: accelerators by the key's place, on the
// Latin and the Russian layout alike, ahead of the menu's mnemonics.
#include "tests/app/MainWindowFixture.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/detail/DialogImpl.h"
#include "res/resource.h"

namespace {

class Keyboard : public MainWindowTest {
protected:
    QWidget* Client() { return dlg->impl().client; }
    // A board click: the centre of the square.
    void Click(int square) {
        ui::test::ClickAt(*dlg, 65 + 40 * (square % 8), 65 + 40 * (square / 8));
    }
};

struct LayoutCase {
    const char* what;
    int key;  // Qt's key code as the layout gives it
};

class TakeBackKey : public Keyboard, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TakeBackKey, CtrlZTakesTheMoveBack) {
    Start();
    Click(52);  // e2
    Click(36);  // e4
    ASSERT_EQ(How_Many_Steps, 1);
    QKeyEvent override(QEvent::ShortcutOverride, GetParam().key, Qt::ControlModifier);
    QApplication::sendEvent(Client(), &override);
    EXPECT_TRUE(override.isAccepted());
    QKeyEvent press(QEvent::KeyPress, GetParam().key, Qt::ControlModifier);
    QApplication::sendEvent(Client(), &press);
    EXPECT_EQ(How_Many_Steps, 0);
    EXPECT_EQ(Chess_Board[52], 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TakeBackKey,
                         ::testing::Values(LayoutCase{"latin", Qt::Key_Z},
                                           LayoutCase{"russian", 0x042F /* Я */}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Keyboard, KeysThatAreNoAcceleratorsAreLeftToTheMenu) {
    Start();
    QKeyEvent override(QEvent::ShortcutOverride, 0x0418 /* И */, Qt::AltModifier);
    QApplication::sendEvent(Client(), &override);
    EXPECT_FALSE(override.isAccepted());
}

TEST_F(Keyboard, EscapeDeliveredToTheWindowLeavesThroughTheSaveQuestion) {
    Start();
    Click(52);
    Click(36);
    user->AnswerMessage(ui::AnswerCancel, "Позиция на доске не сохранена.Сохранить позицию?");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Client(), &escape);
    EXPECT_TRUE(dlg->IsOpen());
    EXPECT_EQ(How_Many_Steps, 1);
}

}  // namespace
