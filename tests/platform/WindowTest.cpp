// SPDX-License-Identifier: GPL-3.0-or-later
// Top-level windows as the desktop sees them: which are modal while they run, and which has
// the keyboard when one closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "platform/detail/DialogImpl.h"

namespace {

using namespace res;

constexpr int kAppWindow = 9101, kDialog = 9102, kOwner = 9103;
constexpr int kOwnerButton = 9104;

const DialogTemplate kAppWindowTemplate{
    kAppWindow, "Главное окно", 100, 60, Caption | SystemMenu | AppWindow, 0, {}};
const DialogTemplate kDialogTemplate{kDialog, "Диалог", 100, 60, Caption | ModalFrame, 0, {}};
const DialogTemplate kOwnerTemplate{
    kOwner,
    "Главное окно",
    100,
    60,
    Caption | SystemMenu | AppWindow,
    0,
    {{kOwnerButton, PushButton, {5, 5, 50, 14}, "Кнопка", TabStop}}};

// The modality the window had while its loop ran.
Qt::WindowModality ModalityWhileRunning(int templateId) {
    ui::Dialog dlg(templateId);
    Qt::WindowModality seen = Qt::NonModal;
    QTimer::singleShot(0, [&] {
        seen = dlg.impl().window->windowModality();
        dlg.EndDialog(1);
    });
    EXPECT_EQ(dlg.RunModal(), 1);
    return seen;
}

TEST(Windows, TheMainWindowRunsUnflaggedAndDialogsRunModal) {
    ui::test::TemplateForTests appWindow(kAppWindowTemplate), dialog(kDialogTemplate);
    EXPECT_EQ(ModalityWhileRunning(kAppWindow), Qt::NonModal);
    EXPECT_EQ(ModalityWhileRunning(kDialog), Qt::ApplicationModal);
}

// Closes the message box on top once its loop runs, then does `then`.
void AnswerTheBoxLater(std::function<void()> then = {}) {
    QTimer::singleShot(0, [then] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
        if (then) then();
    });
}

// The desktop's title bar shows a box's whole caption: the box leaves room for it in a title
// bar's bold sans serif beside the bar's icon and buttons, however short its text.
TEST(Windows, AMessageBoxIsWideEnoughForItsWholeCaption) {
    int width = 0, caption = 0, line = 0;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        width = box->width();
        QFont bold(QStringLiteral("Sans Serif"), 10, QFont::Bold);
        caption = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        line = QFontMetrics(bold).height();
        box->close();
    });
    ui::ShowMessage("Нет.", "Подтвердите ваш выбор хода с клавиатуры", ui::Buttons::Ok,
                    ui::Icon::Information);
    ASSERT_GT(caption, 0);
    EXPECT_GE(width, caption + 4 * line);
}

// Whatever closed last, a box or a dialog, or a box just before its dialog, the main window has
// the keyboard again on the control it had.
TEST(Windows, TheWindowBelowGetsTheKeyboardBackWhenOneCloses) {
    ui::test::TemplateForTests owner(kOwnerTemplate), dialog(kDialogTemplate);
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    auto box = [] { ui::ShowMessage("Сообщение", "Окно", ui::Buttons::Ok, ui::Icon::None); };
    const Case cases[] = {
        {"a message box",
         [box] {
             AnswerTheBoxLater();
             box();
         }},
        {"a dialog",
         [] {
             ui::Dialog over(kDialog);
             QTimer::singleShot(0, [&over] { over.EndDialog(1); });
             over.RunModal();
         }},
        {"a box, then at once its dialog",
         [box] {
             ui::Dialog over(kDialog);
             QTimer::singleShot(0, [&over, box] {
                 AnswerTheBoxLater();
                 box();
                 over.EndDialog(1);
             });
             over.RunModal();
         }},
    };
    ui::Dialog main(kOwner);
    main.Create();
    QWidget* mainWindow = main.impl().window->window();
    for (const Case& c : cases) {
        mainWindow->activateWindow();
        main.GetControl(kOwnerButton).SetFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), mainWindow) << c.what;
        c.run();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), mainWindow) << c.what;
        EXPECT_EQ(main.FocusedControlId(), kOwnerButton) << c.what;
    }
}

}  // namespace
