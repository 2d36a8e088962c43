// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ReplaceFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/GameFileSet.h"
#include "files/SaveJournal.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

using tavlorex::test::ReadBytes;
using tavlorex::test::WriteBytes;

// Exercises the replacing of several files as one unit, against real files in a temporary folder.
// The plain tests look at a finished or refused replacement; the parameterized ones throw out of a
// step hook partway, then run the recovery on the folder and compare contents. Both count the
// folder's entries, so a leftover temporary or journal fails a test even when the contents are
// right. The last tests need no folder: they check the journal's text form and the base name of a
// game's files.
class ReplaceFilesTest : public testing::Test {
protected:
    std::string Path(const char* name) const { return (folder_ / name).string(); }
    int FileCount() const {
        return static_cast<int>(
            std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()));
    }

    const tavlorex::test::TemporaryFolder folder_{"replace-files"};
};

TEST_F(ReplaceFilesTest, WritesEveryFileAndLeavesNoTemporaries) {
    WriteBytes(Path("a.chp"), "old");
    std::string failed;
    // One target exists and the other does not, and the new one is empty: empty content must still
    // create a file of 0 bytes.
    ASSERT_TRUE(ReplaceFiles({{Path("a.chp"), "new\n"}, {Path("a.chr"), ""}}, failed));
    EXPECT_EQ(ReadBytes(Path("a.chp")), "new\n");
    EXPECT_TRUE(fs::exists(Path("a.chr")));
    EXPECT_EQ(fs::file_size(Path("a.chr")), 0u);
    // Directory iteration also yields names that begin with a dot, so a leftover .tavlorex-
    // temporary would make this 3.
    EXPECT_EQ(FileCount(), 2);
}

TEST_F(ReplaceFilesTest, AFailedFileLeavesEveryOldVersion) {
    WriteBytes(Path("a.chp"), "old position");
    std::string failed;
    const std::string unreachable = Path("missing-folder/a.chr");
    // The target that can be written comes first, so replacing files one by one would already have
    // lost "old position" when the second one failed.
    EXPECT_FALSE(ReplaceFiles({{Path("a.chp"), "new"}, {unreachable, "new"}}, failed));
    EXPECT_EQ(failed, unreachable);
    EXPECT_EQ(ReadBytes(Path("a.chp")), "old position");
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(ReplaceFilesTest, KeepsThePermissionsOfTheOldFile) {
    WriteBytes(Path("a.chp"), "old");
    // Set explicitly because the mode WriteBytes leaves depends on the umask; under the common
    // umask 022 a newly created file could not end up as 0640 by itself.
    chmod(Path("a.chp").c_str(), 0640);
    std::string failed;
    ASSERT_TRUE(ReplaceFiles({{Path("a.chp"), "new"}}, failed));
    struct stat info;
    ASSERT_EQ(stat(Path("a.chp").c_str(), &info), 0);
    // st_mode also holds the file type, which the mask removes before the comparison.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// Where a save is stopped, as a crash would stop it; the next reader finds the expected set.
struct Interruption {
    ReplaceStep step;
    // Counts the renames from 0; the steps that happen once use 0.
    int index;
    bool newSetExpected;
};

// A type of its own, so that EXPECT_THROW cannot take some other exception for the planned stop.
struct Stop {};

class InterruptedSetTest : public ReplaceFilesTest,
                           public testing::WithParamInterface<Interruption> {
protected:
    // The hook is not part of the fixture and outlives it; left set, it would throw Stop into a
    // later test's ReplaceFiles.
    void TearDown() override { SetReplaceStepHook({}); }
    // The game's name is in all three contents, so a folder with files of both sets fails at least
    // one comparison.
    std::vector<FileContent> Set(const std::string& game) const {
        return {{Path("g.chr"), game + " records"},
                {Path("g.chn"), game + " notation"},
                {Path("g.chp"), game + " position"}};
    }
};

TEST_P(InterruptedSetTest, TheNextReaderFindsTheWholeOldSetOrTheWholeNewOne) {
    std::string failed;
    ASSERT_TRUE(ReplaceFiles(Set("A"), failed));
    const Interruption stop = GetParam();
    SetReplaceStepHook([stop](ReplaceStep step, int index) {
        if (step == stop.step && index == stop.index) throw Stop{};
    });
    // The exception leaves ReplaceFiles at the chosen step, and what is on disk at that moment is
    // what the recovery has to work with.
    EXPECT_THROW(ReplaceFiles(Set("B"), failed), Stop);
    SetReplaceStepHook({});

    // Recovery gets nothing but the folder, so whatever it needs to finish or undo the save must
    // be found there.
    EXPECT_TRUE(RecoverInterruptedSaves(folder_.Path()));
    const std::string game = stop.newSetExpected ? "B" : "A";
    EXPECT_EQ(ReadBytes(Path("g.chr")), game + " records");
    EXPECT_EQ(ReadBytes(Path("g.chn")), game + " notation");
    EXPECT_EQ(ReadBytes(Path("g.chp")), game + " position");
    EXPECT_EQ(FileCount(), 3) << "a journal or a temporary was left";
}

// The journal is the turning point: stopped before it, set A must remain; from JournalWritten on,
// B must be completed, even with renames still to do. The indexes 0 to 2 match the three files of
// Set(), so a fourth file there would need another row.
INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedSetTest,
                         testing::Values(Interruption{ReplaceStep::TemporariesWritten, 0, false},
                                         Interruption{ReplaceStep::JournalWritten, 0, true},
                                         Interruption{ReplaceStep::FileRenamed, 0, true},
                                         Interruption{ReplaceStep::FileRenamed, 1, true},
                                         Interruption{ReplaceStep::FileRenamed, 2, true}));

// A crash while the journal was written leaves it cut short: no rename had happened yet.
TEST_F(ReplaceFilesTest, AJournalCutShortLeavesTheOldSet) {
    WriteBytes(Path("g.chp"), "old");
    WriteBytes(Path(".tavlorex-Tmp001"), "new");
    const std::string journal = FormatJournal({{".tavlorex-Tmp001", "g.chp"}});
    WriteBytes(Path(".tavlorex-Jnl001.jnl"), journal.substr(0, journal.size() - 2));
    // A journal that cannot be used is no failure of the recovery: it returns true and clears away
    // both the journal and the temporary, which leaves the single file counted below.
    EXPECT_TRUE(RecoverInterruptedSaves(folder_.Path()));
    EXPECT_EQ(ReadBytes(Path("g.chp")), "old");
    EXPECT_EQ(FileCount(), 1);
}

TEST(SaveJournalTest, RefusesWhatIsNotAWholeJournalOfPlainNames) {
    const std::vector<JournalEntry> sound = {{".tavlorex-aB3dE5", "game.chr"},
                                             {".tavlorex-Zz9yY8", "game.chp"}};
    EXPECT_EQ(ParseJournal(FormatJournal(sound)), sound);
    // An entry is a temporary's name, then its target. The rows break one rule each: at least one
    // entry, targets that are plain names within the folder, sources that carry the temporary
    // prefix, and targets that do not.
    const std::vector<std::vector<JournalEntry>> refused = {
        {},
        {{".tavlorex-aB3dE5", "../game.chp"}},
        {{".tavlorex-aB3dE5", "/home/me/game.chp"}},
        {{".tavlorex-aB3dE5", ".."}},
        {{".tavlorex-aB3dE5", ""}},
        {{"game.chp", "game.chr"}},
        {{".tavlorex-aB3dE5", ".tavlorex-Zz9yY8"}},
        {{"../.tavlorex-aB3dE5", "game.chp"}},
    };
    // FormatJournal writes these entries without objecting, so the refusal has to come from
    // ParseJournal.
    for (const auto& entries : refused)
        EXPECT_FALSE(ParseJournal(FormatJournal(entries))) << FormatJournal(entries);
    const std::string bytes = FormatJournal(sound);
    EXPECT_FALSE(ParseJournal(bytes.substr(0, bytes.size() - 1)));
    EXPECT_FALSE(ParseJournal(bytes.substr(1)));
    // An "end" line put after the first 30 bytes does not make a cut journal whole.
    EXPECT_FALSE(ParseJournal(bytes.substr(0, 30) + "end\n"));
}

TEST(GameFileSetTest, BaseNameDropsOnlyTheFileExtension) {
    EXPECT_EQ(GameBaseName("position.chp"), "position");
    EXPECT_EQ(GameBaseName("/home/me/game.old"), "/home/me/game");
    // The dot belongs to a folder, not to the file's name, so nothing is dropped.
    EXPECT_EQ(GameBaseName("/home/me/my.games/game"), "/home/me/my.games/game");
    EXPECT_EQ(GameBaseName("/home/me/my.games/game.x.chp"), "/home/me/my.games/game.x");
}

}  // namespace
