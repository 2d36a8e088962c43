// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window on the offscreen desktop, started in a temporary working folder that
// holds the shipped data files, with a scripted user and a date of the test's choosing.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/CChessDlg.h"
#include "engine/kestrune.h"
#include "game/GameState.h"
#include "platform/LocalDate.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "tests/support/CurrentFolder.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedOpt_ = std::to_array(Opt);
        folder_.emplace("tavlorex-app");
        std::filesystem::create_directories(*folder_ / "config");
        for (const char* name : {"source.chs", "holidays.chs"})
            std::filesystem::copy_file(std::filesystem::path(TAVLOREX_TEST_DATA_DIR) / name,
                                       *folder_ / name);
        for (const char* name :
             {"learinht.chs", "learinlt.chs", "learexmt.chs"})  // the compiled course
            std::filesystem::copy_file(std::filesystem::path(TAVLOREX_COURSE_DIR) / name,
                                       *folder_ / name);
        inFolder_.emplace(folder_->Path());
        ::setenv("TAVLOREX_CONFIG_DIR", (*folder_ / "config").c_str(), 1);
        ui::SetTodayForTests(ui::Date{21, 7, 2025});  // not in the shipped list
        GameMode = GameModeOrdinary;
        PlayComputer = 0;
        HolidayToday = 0;
        user = std::make_unique<ui::test::ScriptedUser>();
    }

    void TearDown() override {
        dlg.reset();
        user.reset();
        ui::SetTodayForTests(std::nullopt);
        std::copy(savedOpt_.begin(), savedOpt_.end(), Opt);
        GameMode = GameModeOrdinary;
        PlayComputer = 0;
        HolidayToday = 0;
        inFolder_.reset();
        folder_.reset();
    }

    // Makes and initialises the main window as the program does, without its modal loop.
    CChessDlg& Start() {
        // The reference stays valid until TearDown or another Start.
        dlg = std::make_unique<CChessDlg>();
        dlg->Create();
        return *dlg;
    }

    void WriteFile(const std::string& name, const std::string& bytes) {
        tavlorex::test::WriteBytes(*folder_ / name, bytes);
    }
    void RemoveFile(const std::string& name) { std::filesystem::remove(*folder_ / name); }
    void RestoreFile(const std::string& name) {
        std::filesystem::copy_file(std::filesystem::path(TAVLOREX_TEST_DATA_DIR) / name,
                                   *folder_ / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    std::unique_ptr<ui::test::ScriptedUser> user;
    std::unique_ptr<CChessDlg> dlg;

private:
    std::array<int, 35> savedOpt_{};
    std::optional<tavlorex::test::TemporaryFolder> folder_;
    std::optional<tavlorex::test::CurrentFolder> inFolder_;
};
