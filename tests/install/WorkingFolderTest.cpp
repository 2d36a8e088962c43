// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the working folder: the folder started in when it holds the data files, else the
// per-user folder, seeded with the shipped data files without touching the user's own.
#include "app/WorkingFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

using tavlorex::test::ReadBytes;

// Runs ChooseWorkingFolder and ShippedDataFolder on a small folder tree inside a temporary folder
// and reads the results back from the disk. SetUp makes shipped data and an empty current folder
// but no personal one, a state that leads to the personal folder. Each test then changes a
// circumstance, such as a file already present or a path that leads nowhere, before it makes the
// call.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    tavlorex::test::WriteBytes(path, text);
}

class WorkingFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        places.current = root / "started-here";
        places.shippedData = root / "prefix" / "share" / "tavlorex" / "data";
        places.personal = root / "home" / "Tavlorex";
        // The personal folder is deliberately not made here, so a test can tell whether the call
        // made it.
        fs::create_directories(places.current);
        // Each file's text names the file, so a copy under the wrong name is noticed.
        for (const char* name : {"source.chs", "holidays.chs", "learinht.chs"})
            WriteFile(places.shippedData / name, std::string("shipped ") + name);
        // Not data files: a game saved in the shipped folder and a note.
        WriteFile(places.shippedData / "position.chp", "a game");
        WriteFile(places.shippedData / "README", "a note");
    }

    const tavlorex::test::TemporaryFolder root{"tavlorex-wf"};
    WorkingFolderPlaces places;
};

}  // namespace

TEST_F(WorkingFolderTest, FolderHoldingAllDataFilesIsTheWorkingFolder) {
    for (const char* name : {"source.chs", "holidays.chs", "learinht.chs"})
        WriteFile(places.current / name, "local");
    std::error_code ec;
    EXPECT_EQ(ChooseWorkingFolder(places, ec), places.current);
    EXPECT_FALSE(ec);
    EXPECT_FALSE(fs::exists(places.personal)) << "the personal folder is made only when it is used";
}

TEST_F(WorkingFolderTest, FolderLackingADataFileLeadsToThePersonalFolderSeededWithDataFilesOnly) {
    // Two of the three names are present: a single missing one is enough to pass the folder over.
    // The text "local" differs from the shipped text, so the comparison below also shows where the
    // copies came from.
    WriteFile(places.current / "source.chs", "local");
    WriteFile(places.current / "holidays.chs", "local");
    std::error_code ec;
    EXPECT_EQ(ChooseWorkingFolder(places, ec), places.personal);
    EXPECT_FALSE(ec) << ec.message();
    for (const char* name : {"source.chs", "holidays.chs", "learinht.chs"})
        EXPECT_EQ(ReadBytes(places.personal / name), std::string("shipped ") + name);
    EXPECT_FALSE(fs::exists(places.personal / "position.chp"));
    EXPECT_FALSE(fs::exists(places.personal / "README"));
    // Catches a stray file of any other kind, beyond the two named above.
    for (const auto& entry : fs::directory_iterator(places.personal))
        EXPECT_EQ(entry.path().extension(), ".chs") << "left behind: " << entry.path();
}

TEST_F(WorkingFolderTest, FilesAlreadyInThePersonalFolderAreLeftAloneAndMissingOnesAdded) {
    // This also creates the personal folder, so the call meets one that exists but is incomplete.
    WriteFile(places.personal / "holidays.chs", "the user's own holidays");
    WriteFile(places.personal / "mygame.chp", "the user's game");
    std::error_code ec;
    EXPECT_EQ(ChooseWorkingFolder(places, ec), places.personal);
    EXPECT_FALSE(ec) << ec.message();
    EXPECT_EQ(ReadBytes(places.personal / "holidays.chs"), "the user's own holidays");
    EXPECT_EQ(ReadBytes(places.personal / "mygame.chp"), "the user's game");
    EXPECT_EQ(ReadBytes(places.personal / "source.chs"), "shipped source.chs");
    EXPECT_EQ(ReadBytes(places.personal / "learinht.chs"), "shipped learinht.chs");
}

TEST_F(WorkingFolderTest, CopiesOfReadOnlyShippedFilesCanBeEditedByTheUser) {
    fs::permissions(places.shippedData / "holidays.chs",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::error_code ec;
    ASSERT_EQ(ChooseWorkingFolder(places, ec), places.personal);
    // A copy that took over the read-only mode would fail here. The permission bit is looked at
    // because a trial write could succeed for root whatever the mode.
    const fs::perms copied = fs::status(places.personal / "holidays.chs").permissions();
    EXPECT_NE(copied & fs::perms::owner_write, fs::perms::none);
}

TEST_F(WorkingFolderTest, PersonalFolderThatCannotBeMadeKeepsTheCurrentFolderAndSaysSo) {
    // A plain file under that name makes it impossible to create the folder, whatever rights the
    // test runs with.
    WriteFile(places.personal, "a file where the folder should be");
    std::error_code ec;
    EXPECT_EQ(ChooseWorkingFolder(places, ec), places.current);
    EXPECT_TRUE(ec);
    EXPECT_EQ(ReadBytes(places.personal), "a file where the folder should be");
}

TEST_F(WorkingFolderTest, WithoutShippedDataTheCurrentFolderIsKept) {
    // This path is never created. The test settles which folder is chosen and that no personal one
    // appears, but not what ec holds.
    places.shippedData = root / "nowhere";
    std::error_code ec;
    EXPECT_EQ(ChooseWorkingFolder(places, ec), places.current);
    EXPECT_FALSE(fs::exists(places.personal));
}

TEST_F(WorkingFolderTest, ShippedDataIsFoundInTheInstalledLayoutBeforeTheBuildTreeLayout) {
    // The argument is the folder of the program; SetUp has put share/tavlorex/data beside this
    // one.
    const fs::path installedBin = root / "prefix" / "bin";
    EXPECT_EQ(ShippedDataFolder(installedBin), places.shippedData);
    // Nothing creates build, so its data folder is returned without being there.
    const fs::path buildBin = root / "build" / "bin";
    EXPECT_EQ(ShippedDataFolder(buildBin), root / "build" / "data");
}
