// SPDX-License-Identifier: GPL-3.0-or-later
// The one write routine: whole replacement, kept permissions, short temporaries, failures that
// leave the old file, stale temporaries; and reading only regular files.
#include "platform/FileReplacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/RegularFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UnwritableFolder.h"

namespace fs = std::filesystem;

namespace {

using namespace tavlorex::test;

class FileReplacementTest : public testing::Test {
protected:
    fs::path Path(const std::string& name) const { return folder_ / name; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    const TemporaryFolder folder_{"tavlorex-replace"};
};

TEST_F(FileReplacementTest, ReplacesTheWholeFileKeepsItsModeAndLeavesNothingBeside) {
    WriteBytes(Path("game.chp"), "an old and longer text");
    ::chmod(Path("game.chp").c_str(), 0640);
    ASSERT_FALSE(disk::ReplaceFile(Path("game.chp"), "new"));
    EXPECT_EQ(ReadBytes(Path("game.chp")), "new");
    struct stat info;
    ASSERT_EQ(::stat(Path("game.chp").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"game.chp"});

    ASSERT_FALSE(disk::ReplaceFile(Path("fresh.chr"), ""));  // a new, empty file
    EXPECT_TRUE(fs::is_regular_file(Path("fresh.chr")));
    EXPECT_EQ(fs::file_size(Path("fresh.chr")), 0u);
}

// Every name the file system takes can be replaced: the temporary's name does not grow with it.
TEST_F(FileReplacementTest, TheLongestNamesCanBeReplaced) {
    for (const std::size_t length : {240u, 251u, 255u}) {
        const std::string name = std::string(length - 4, 'x') + ".chp";
        WriteBytes(Path(name), "old");
        ASSERT_EQ(ReadBytes(Path(name)), "old") << "the file system refused a name of " << length;
        EXPECT_FALSE(disk::ReplaceFile(Path(name), "new")) << length;
        EXPECT_EQ(ReadBytes(Path(name)), "new") << length;
        fs::remove(Path(name));
    }
}

TEST_F(FileReplacementTest, AFolderThatCannotBeWrittenLeavesTheOldFileAndSaysWhy) {
    WriteBytes(Path("settings.conf"), "old");
    std::error_code ec;
    {
        UnwritableFolder unwritable(folder_.Path());
        ec = disk::ReplaceFile(Path("settings.conf"), "new");
    }
    EXPECT_EQ(ec, std::errc::permission_denied);
    EXPECT_EQ(disk::FailureText(ec), "нет прав на запись");
    EXPECT_EQ(ReadBytes(Path("settings.conf")), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"settings.conf"});

    EXPECT_EQ(disk::ReplaceFile(Path("missing/settings.conf"), "new"),
              std::errc::no_such_file_or_directory);
}

TEST_F(FileReplacementTest, StaleTemporariesAreRemovedButHeldOnesAndOthersStay) {
    WriteBytes(Path(".tavlorex-Ab12Cd"), "left by a crash");
    WriteBytes(Path(".tavlorex-Ab12C"), "not of our naming");
    WriteBytes(Path("game.chp.Ab12Cd"), "not of our naming");
    fs::path held;
    std::error_code ec;
    const int fd = disk::CreateOwnFile(folder_.Path(), "", held, ec);
    ASSERT_GE(fd, 0) << ec.message();
    EXPECT_TRUE(disk::IsOwnFileName(held.filename().string()));

    disk::RemoveStaleTemporaries(folder_.Path());
    EXPECT_FALSE(fs::exists(Path(".tavlorex-Ab12Cd")));
    EXPECT_TRUE(fs::exists(held)) << "a live writer's temporary was removed";
    EXPECT_TRUE(fs::exists(Path(".tavlorex-Ab12C")));
    EXPECT_TRUE(fs::exists(Path("game.chp.Ab12Cd")));
    ::close(fd);
    disk::RemoveStaleTemporaries(folder_.Path());
    EXPECT_FALSE(fs::exists(held));
}

TEST_F(FileReplacementTest, AnUnfinishedReplacementRemovesItsTemporaryUnlessKept) {
    WriteBytes(Path("a.chr"), "old");
    fs::path kept;
    {
        disk::FileReplacement dropped;
        ASSERT_FALSE(dropped.Write(Path("a.chr"), "new"));
        disk::FileReplacement handedOn;
        ASSERT_FALSE(handedOn.Write(Path("a.chr"), "newer"));
        handedOn.Keep();
        kept = handedOn.Temporary();
    }
    EXPECT_EQ(ReadBytes(Path("a.chr")), "old");
    EXPECT_EQ(ReadBytes(kept), "newer");
    EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(FileReplacementTest, OnlyRegularFilesAreReadAndNothingBlocks) {
    WriteBytes(Path("game.chp"), "0123456789");
    std::string bytes;
    bool tooLarge = true;
    EXPECT_FALSE(disk::ReadRegularFile(Path("game.chp"), 64, bytes, tooLarge));
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_FALSE(tooLarge);
    EXPECT_FALSE(disk::ReadRegularFile(Path("game.chp"), 4, bytes, tooLarge));
    EXPECT_TRUE(tooLarge);

    ASSERT_EQ(::mkfifo(Path("pipe.chp").c_str(), 0600), 0);
    EXPECT_EQ(disk::ReadRegularFile(Path("pipe.chp"), 64, bytes, tooLarge),
              std::errc::invalid_argument);
    EXPECT_EQ(disk::OpenRegularFile(Path("pipe.chp"), "rb"), nullptr);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(disk::OpenRegularFile(folder_.Path(), "rb"), nullptr);
    std::FILE* file = disk::OpenRegularFile(Path("game.chp"), "rb");
    ASSERT_NE(file, nullptr);
    char first = 0;
    EXPECT_EQ(std::fread(&first, 1, 1, file), 1u);
    EXPECT_EQ(first, '0');
    std::fclose(file);
}

}  // namespace
