// SPDX-License-Identifier: GPL-3.0-or-later
// Top-level windows as the desktop sees them: which are modal while they run.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "platform/Dialog.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "platform/detail/DialogImpl.h"

namespace {

using namespace res;

constexpr int kAppWindow = 9101, kDialog = 9102;

const DialogTemplate kAppWindowTemplate{
    kAppWindow, "Главное окно", 100, 60, Caption | SystemMenu | AppWindow, 0, {}};
const DialogTemplate kDialogTemplate{kDialog, "Диалог", 100, 60, Caption | ModalFrame, 0, {}};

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

}  // namespace
