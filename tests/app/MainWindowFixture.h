// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window on the offscreen desktop, started in a temporary working folder that
// holds the shipped data files, with a scripted user and a date of the test's choosing.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/CChessDlg.h"
#include "engine/kestrune.h"
#include "game/GameState.h"
#include "platform/LocalDate.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "tests/support/FileBytes.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedOpt_ = std::to_array(Opt);
        savedFolder_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() /
                  ("tavlorex-app-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "config");
        for (const char* name : {"source.chs", "holidays.chs"})
            std::filesystem::copy_file(std::filesystem::path(TAVLOREX_TEST_DATA_DIR) / name,
                                       folder_ / name);
        for (const char* name :
             {"learinht.chs", "learinlt.chs", "learexmt.chs"})  // the compiled course
            std::filesystem::copy_file(std::filesystem::path(TAVLOREX_COURSE_DIR) / name,
                                       folder_ / name);
        std::filesystem::current_path(folder_);
        ::setenv("TAVLOREX_CONFIG_DIR", (folder_ / "config").c_str(), 1);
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
        std::filesystem::current_path(savedFolder_);
        std::filesystem::remove_all(folder_);
    }

    // Makes and initialises the main window as the program does, without its modal loop.
    CChessDlg& Start() {
        dlg = std::make_unique<CChessDlg>();
        dlg->Create();
        return *dlg;
    }

    void WriteFile(const std::string& name, const std::string& bytes) {
        tavlorex::test::WriteBytes(folder_ / name, bytes);
    }
    void RemoveFile(const std::string& name) { std::filesystem::remove(folder_ / name); }
    void RestoreFile(const std::string& name) {
        std::filesystem::copy_file(std::filesystem::path(TAVLOREX_TEST_DATA_DIR) / name,
                                   folder_ / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    std::unique_ptr<ui::test::ScriptedUser> user;
    std::unique_ptr<CChessDlg> dlg;

private:
    std::array<int, 35> savedOpt_{};
    std::filesystem::path savedFolder_, folder_;
};
