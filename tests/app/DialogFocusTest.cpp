// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard comes back to the main window after its dialogs and message boxes, with the
// windows running their own loops as for a user (no scripted user): answered from inside those
// loops as they come up.

#include "tests/app/MainWindowFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/detail/DialogImpl.h"
#include "platform/testing/ScriptedUser.h"
#include "res/resource.h"
#include "tournament/TournamentState.h"

namespace {

using Step = std::function<void(QWidget* modal)>;

// A click on a control of the program's dialog.
Step Click(int id) {
    return [id](QWidget* modal) {
        ui::Dialog::Impl* dialog = ui::Dialog::Impl::OfWindow(modal);
        ASSERT_NE(dialog, nullptr) << "a message box where a dialog was expected";
        ui::test::DialogDriver(dialog->self).Click(id);
    };
}

// A click on a message box's button.
Step Answer(const char* label) {
    return [label](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "a dialog where a message box was expected";
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QString::fromUtf8(label)) return button->click();
        ADD_FAILURE() << "no button " << label << " on " << box->text().toStdString();
        box->close();
    };
}

// Takes one step on each modal window that comes up, in order, from the window's own loop;
// a window more than the steps is closed and counted.
class ModalSteps {
public:
    explicit ModalSteps(std::vector<Step> steps) : steps_(std::move(steps)) { Watch(); }
    size_t Taken() const { return next_; }
    int Unexpected() const { return unexpected_; }

private:
    // Looks again from the next loop before acting: a step may open a window with a loop of its
    // own, which then takes the next step.
    void Watch() {
        QTimer::singleShot(0, &context_, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal && next_ == steps_.size()) return;
            Watch();
            if (!modal || !modal->isVisible() || modal == done_) return;
            done_ = modal;
            if (next_ < steps_.size()) {
                steps_[next_++](modal);
            } else {
                ++unexpected_;
                modal->close();
            }
        });
    }

    std::vector<Step> steps_;
    size_t next_ = 0;
    int unexpected_ = 0;
    QPointer<QWidget> done_;
    QObject context_;  // ends the watching with the steps
};

struct Closing {
    const char* what;
    int command;
    std::vector<Step> steps;
};

void PrintTo(const Closing& c, std::ostream* os) { *os << c.what; }

class DialogFocus : public MainWindowTest, public ::testing::WithParamInterface<Closing> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Tournament = TournamentRecord{};
        TournamentName.clear();
        Start();
        user.reset();  // the windows run for real
    }
};

TEST_P(DialogFocus, TheMainWindowHasTheKeyboardAgain) {
    const Closing& c = GetParam();
    QWidget* mainWindow = dlg->impl().window->window();
    mainWindow->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), mainWindow);

    ModalSteps steps(c.steps);
    // The menu command as the menu sends it; its windows start their loops from here.
    ui::test::SendCommand(*dlg, c.command);
    QApplication::processEvents();
    EXPECT_EQ(steps.Taken(), c.steps.size()) << c.what;
    EXPECT_EQ(steps.Unexpected(), 0) << c.what;
    EXPECT_EQ(QApplication::activeWindow(), mainWindow) << c.what;
    ASSERT_NE(QApplication::focusWidget(), nullptr) << c.what;
    EXPECT_EQ(QApplication::focusWidget()->window(), mainWindow) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DialogFocus,
    testing::Values(Closing{"about box", ID_ABOUT, {Click(IDOK)}},
                    Closing{"settings cancelled", ID_SETTINGS, {Click(IDCANCEL)}},
                    // A box answered, then at once the dialog it came from ends.
                    Closing{"new tournament, not started now",
                            ID_NEW_TOURNAMENT,
                            {Click(IDC_NT_FINISH), Answer("Отмена"), Answer("OK")}}),
    [](const testing::TestParamInfo<Closing>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

}  // namespace
