// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ReplaceFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/GameFileSet.h"

namespace fs = std::filesystem;

namespace {

class ReplaceFilesTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("replace-files-" + std::to_string(getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const char* name) const { return (folder_ / name).string(); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    int FileCount() const {
        return static_cast<int>(
            std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

TEST_F(ReplaceFilesTest, WritesEveryFileAndLeavesNoTemporaries) {
    Write(Path("a.chp"), "old");
    std::string failed;
    ASSERT_TRUE(ReplaceFiles({{Path("a.chp"), "new\n"}, {Path("a.chr"), ""}}, failed));
    EXPECT_EQ(Read(Path("a.chp")), "new\n");
    EXPECT_TRUE(fs::exists(Path("a.chr")));
    EXPECT_EQ(fs::file_size(Path("a.chr")), 0u);
    EXPECT_EQ(FileCount(), 2);
}

TEST_F(ReplaceFilesTest, AFailedFileLeavesEveryOldVersion) {
    Write(Path("a.chp"), "old position");
    std::string failed;
    const std::string unreachable = Path("missing-folder/a.chr");
    EXPECT_FALSE(ReplaceFiles({{Path("a.chp"), "new"}, {unreachable, "new"}}, failed));
    EXPECT_EQ(failed, unreachable);
    EXPECT_EQ(Read(Path("a.chp")), "old position");
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(ReplaceFilesTest, KeepsThePermissionsOfTheOldFile) {
    Write(Path("a.chp"), "old");
    chmod(Path("a.chp").c_str(), 0640);
    std::string failed;
    ASSERT_TRUE(ReplaceFiles({{Path("a.chp"), "new"}}, failed));
    struct stat info;
    ASSERT_EQ(stat(Path("a.chp").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(GameFileSetTest, BaseNameDropsOnlyTheFileExtension) {
    EXPECT_EQ(GameBaseName("position.chp"), "position");
    EXPECT_EQ(GameBaseName("/home/me/game.old"), "/home/me/game");
    EXPECT_EQ(GameBaseName("/home/me/my.games/game"), "/home/me/my.games/game");
    EXPECT_EQ(GameBaseName("/home/me/my.games/game.x.chp"), "/home/me/my.games/game.x");
}

}  // namespace
