// SPDX-License-Identifier: GPL-3.0-or-later
// The manual opens in the desktop's viewer, a child started with the file's address as its one
// argument; when the file or the viewer is missing, the user is told where the manual is.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>

#include "platform/Application.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "platform/detail/HelpViewer.h"
#include "tests/support/FileBytes.h"
#include "tests/support/RunEvents.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// A folder with the manual's index and a stand-in for the desktop's opener on the PATH.
class Manual : public ::testing::Test {
protected:
    void SetUp() override {
        ui::EnsureApplication();
        fs::create_directories(folder_ / "bin");
        std::ofstream(index()) << "<html></html>";
        path_ = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString((folder_ / "bin").string()));
    }
    void TearDown() override { qputenv("PATH", path_); }
    std::string index() const { return (folder_ / "index.html").string(); }
    // The opener records its arguments, one a line, and ends with `code`.
    void InstallOpener(int code) {
        const fs::path opener = folder_ / "bin" / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '"
                              << (folder_ / "args").string() << "'\nexit " << code << "\n";
        fs::permissions(opener, fs::perms::owner_all);
    }
    // Lets the opener run to its end (it writes its arguments first).
    void WaitForOpener(ui::test::ScriptedUser& user, std::size_t messages) {
        tavlorex::test::RunEventsUntil(
            [&] { return fs::exists(folder_ / "args") && user.Messages().size() >= messages; });
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    std::string Arguments() const { return tavlorex::test::ReadBytes(folder_ / "args"); }

    const tavlorex::test::TemporaryFolder folder_{"tavlorex-help"};
    QByteArray path_;
};

TEST_F(Manual, OpensAtTheTopicWithTheFilesAddressAsTheOnlyArgument) {
    InstallOpener(0);
    ui::test::ScriptedUser user;
    ui::detail::OpenManual(index(), 1099);
    WaitForOpener(user, 0);
    EXPECT_EQ(Arguments(), "file://" + index() + "#topic-1099\n");
    EXPECT_TRUE(user.Messages().empty());
}

TEST_F(Manual, AViewerThatFailsIsReportedWithTheManualsPath) {
    InstallOpener(3);
    ui::test::ScriptedUser user;
    user.AnswerMessage(ui::AnswerOk);
    ui::detail::OpenManual(index(), 0);
    WaitForOpener(user, 1);
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_NE(user.Messages()[0].text.find("программа просмотра"), std::string::npos);
    EXPECT_NE(user.Messages()[0].text.find(index()), std::string::npos);
    EXPECT_EQ(user.Messages()[0].title, "Справка");
}

TEST_F(Manual, AMissingManualIsReportedWithItsPath) {
    InstallOpener(0);
    ui::test::ScriptedUser user;
    user.AnswerMessage(ui::AnswerOk);
    const std::string missing = (folder_ / "нет" / "index.html").string();
    ui::detail::OpenManual(missing, 0);
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_NE(user.Messages()[0].text.find(missing), std::string::npos);
    EXPECT_FALSE(fs::exists(folder_ / "args")) << "no viewer for a missing file";
}

}  // namespace
