// SPDX-License-Identifier: GPL-3.0-or-later
// The settings as the real main window uses them: the default profile at start-up, the settings
// dialog from F5 with the board redrawn after it, the profile commands of the menu and the exit
// save, across restarts of the window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CChessDlg.h"
#include "platform/LocalDate.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settingsdialogs/CSettingsDlg.h"
#include "settingsdialogs/SettingsPage.h"
#include "settingsdialogs/SettingsProfiles.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/support/CurrentFolder.h"

namespace {

using ui::test::DialogDriver;

// b6, an empty dark square of the initial position, seen through its middle.
constexpr int DarkSquareX = 100, DarkSquareY = 140;

class MainWindowSettings : public settings_test::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        std::filesystem::create_directory(folder.Path() / "work");
        for (const auto& entry : std::filesystem::directory_iterator(TAVLOREX_DATA_DIR))
            if (entry.path().extension() == ".chs")
                std::filesystem::copy_file(entry.path(),
                                           folder.Path() / "work" / entry.path().filename());
        inFolder_.emplace(folder.Path() / "work");
        ui::SetTodayForTests(ui::Date{21, 7, 2025});
        LastSettingsTab = 0;
    }
    void TearDown() override {
        window.reset();
        ui::SetTodayForTests(std::nullopt);
        inFolder_.reset();
        SettingsTest::TearDown();
    }

    // A start of the program: factory settings, then the main window's own start-up.
    CChessDlg& Start() {
        window.reset();
        Reset();
        window = std::make_unique<CChessDlg>();
        window->Create();
        return *window;
    }
    // The end of the program through "Выход" (a fresh game: no save question).
    void Exit() {
        ui::test::SendCommand(*window, ID_EXIT);
        EXPECT_FALSE(window->IsOpen());
        window.reset();
    }
    ui::Colour DarkSquare() { return ui::test::ClientPixel(*window, DarkSquareX, DarkSquareY); }

    ui::test::ScriptedUser user;
    std::unique_ptr<CChessDlg> window;

private:
    std::optional<tavlorex::test::CurrentFolder> inFolder_;
};

TEST_F(MainWindowSettings, TheDefaultProfileIsInForceFromTheStart) {
    Opt[DarkSquareColour] = 2;
    Opt[PieceIconBase] = 160;
    Opt[MaxHalfMoves] = 120;
    TransferSettings("Вечерний", Direction::Save, MakeDefault);

    Start();
    EXPECT_EQ(Opt[PieceIconBase], 160);
    EXPECT_EQ(StepRecords.size(), 120u);
    EXPECT_EQ(DarkSquare(), 0x7F7F7Fu) << "the elaborate board is drawn";
}

TEST_F(MainWindowSettings, F5OpensTheSettingsAndTheBoardFollowsThem) {
    Start();
    EXPECT_EQ(DarkSquare(), 0x000000u);
    user.RunDialog(IDD_SETTINGS, [](DialogDriver& d) {
        d.Select(IDC_SETTINGS_TABS, 0);
        DialogDriver(static_cast<CSettingsDlg&>(d.dialog()).Page(0)).Click(IDC_BV_ELABORATE);
        d.Click(IDOK);
    });
    ui::test::PressKey(*window, res::KeyF5);
    EXPECT_EQ(DarkSquare(), 0x7F7F7Fu);

    user.RunDialog(IDD_SETTINGS, [](DialogDriver& d) {
        DialogDriver(static_cast<CSettingsDlg&>(d.dialog()).Page(0)).Click(IDC_BV_STANDARD);
        d.Click(IDCANCEL);
    });
    ui::test::SendCommand(*window, ID_SETTINGS);
    EXPECT_EQ(Opt[PieceIconBase], 160);
    EXPECT_EQ(DarkSquare(), 0x7F7F7Fu) << "Cancel keeps the elaborate board";
}

TEST_F(MainWindowSettings, ProfilesFromTheMenuAndTheExitSaveSurviveRestarts) {
    Start();
    Opt[TargetSquareColour] = 4;
    user.RunDialog(IDD_SETTINGS_PROFILE, [](DialogDriver& d) {
        d.SetText(IDC_SP_NAME, "Лиловый");
        d.Click(IDOK);
    });
    ui::test::SendCommand(*window, ID_SAVE_SETTINGS);
    Exit();  // the exit save is off: nothing more is written

    Start();
    EXPECT_EQ(Opt[TargetSquareColour], 0) << "no default profile";
    user.RunDialog(IDD_SETTINGS_PROFILE, [](DialogDriver& d) {
        d.Select(IDC_SP_NAME, 0);
        d.Click(IDOK);
    });
    ui::test::SendCommand(*window, ID_LOAD_SETTINGS);
    EXPECT_EQ(Opt[TargetSquareColour], 4);
    Opt[SaveSettingsOnExit] = 1;
    Opt[StartSquareColour] = 8;
    Exit();

    Start();
    EXPECT_EQ(Opt[StartSquareColour], 8) << "the automatic profile became the default";
    EXPECT_EQ(Opt[TargetSquareColour], 4);
    EXPECT_EQ(Opt[SaveSettingsOnExit], 1);
}

}  // namespace
