// SPDX-License-Identifier: GPL-3.0-or-later
// The fourth file of a saved game, beside the three: a game saved with a clock loads with the
// clock where it was and an ended game stays ended; the three files are the same bytes with or
// without it; a set without it, or with one that is damaged or belongs to other files, loads
// as before; and it is replaced in one set with the three.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/kestrune.h"
#include "files/LoadGameFiles.h"
#include "files/ReplaceFiles.h"
#include "files/SaveGameFiles.h"
#include "files/SaveJournal.h"
#include "game/GameClock.h"
#include "game/GameEndCause.h"
#include "game/NewGame.h"
#include "res/resource.h"
#include "settings/ProgramOptions.h"
#include "tests/game/GameFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestClock.h"

namespace {

using namespace tavlorex::test;

// Follows a game's clock and its end through saving and loading. PlayAndSave gives the tests one
// game with known times, written as a .chp, .chr, .chn and .chx set; a test then starts another
// game, loads the set and looks at the clock, the running side and GameEndCause. Time moves only
// when a test calls TestClock::Advance, so the expected milliseconds are exact. The side numbers
// here are those the clock functions take and return, with -1 for no clock running.
constexpr int White = 1, Black = 0;

class GameClockFilesTest : public GameFixture {
protected:
    // 10+5: White spends 7 s on e4, Black 12 s on e5, then White thinks 20 s and saves.
    void PlayAndSave(const std::string& name) {
        NewGameWith(10, 5);
        TestClock::Advance(7'000);
        ClickHalfMove("e2", "e4");
        TestClock::Advance(12'000);
        ClickHalfMove("e7", "e5");
        TestClock::Advance(20'000);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(SaveGameFiles(InFolder(name)));
    }

    TestClock clock;
};

TEST_F(GameClockFilesTest, AGameSavedWithAClockLoadsWithTheClockWhereItWas) {
    PlayAndSave("clock.chp");
    NewGameWith(0, 0);
    // These 100 s pass in a game without a clock and must not be charged to the saved one.
    TestClock::Advance(100'000);
    ASSERT_TRUE(LoadGameFiles(InFolder("clock.chp")));
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(GameClock().Control(), (TimeControl{10, 5}));
    // 600 s less 7 s plus the 5 s increment, less the 20 s thought before saving: 578 s. White has
    // not moved yet, so no second increment is added.
    EXPECT_EQ(ClockRemaining(White), 578'000);
    // 600 s less 12 s plus 5 s.
    EXPECT_EQ(ClockRemaining(Black), 593'000);
    EXPECT_EQ(RunningClockSide(), White);
    TestClock::Advance(1'000);
    // The clock goes on running from the moment of loading.
    EXPECT_EQ(ClockRemaining(White), 577'000);
}

TEST_F(GameClockFilesTest, TheThreeFilesAreTheSameBytesWithOrWithoutAClock) {
    PlayAndSave("clock.chp");
    // The same two half-moves without a clock, so that just the fourth file may differ.
    NewGameWith(0, 0);
    ClickHalfMove("e2", "e4");
    ClickHalfMove("e7", "e5");
    ASSERT_TRUE(SaveGameFiles(InFolder("plain.chp")));
    for (const char* extension : {".chp", ".chr", ".chn"})
        EXPECT_EQ(ReadBytes(InFolder(std::string("clock") + extension)),
                  ReadBytes(InFolder(std::string("plain") + extension)))
            << extension;
    EXPECT_TRUE(ReadBytes(InFolder("clock.chx")).find("control 10 5\n") != std::string::npos);
    // A game without a clock still writes its fourth file, with a control of zero.
    EXPECT_TRUE(ReadBytes(InFolder("plain.chx")).find("control 0 0\n") != std::string::npos);
}

// The cause is set by hand on a game of two half-moves, so both outcomes name move 1, and the time
// is White's because White is to move.
TEST_F(GameClockFilesTest, AGameEndedOnTimeOrByAClaimStaysEndedAfterLoading) {
    struct Case {
        EndCause cause;
        const char* outcome;
    };
    for (const Case& c :
         {Case{EndCause::TimeLost, "Белыми просрочено время на 1 ходу."},
          Case{EndCause::Threefold, "Ничья: троекратное повторение позиции на 1 ходу."}}) {
        PlayAndSave("ended.chp");
        GameEndCause = c.cause;  // as the flag or the claim left it
        ASSERT_TRUE(SaveGameFiles(InFolder("ended.chp")));
        NewGameWith(0, 0);
        // The summary opens inside LoadGameFiles, so its script has to be queued before the call.
        // The review button leaves the loaded game on the board for the checks below.
        user.RunDialog(IDD_GAME_RESULT, [&c](ui::test::DialogDriver& d) {
            EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(), c.outcome);
            d.Click(IDC_RESULT_REVIEW);
        });
        ASSERT_TRUE(LoadGameFiles(InFolder("ended.chp")));
        EXPECT_TRUE(user.AllStepsTaken());
        EXPECT_EQ(GameEndCause, c.cause);
        EXPECT_EQ(RunningClockSide(), -1);
    }
}

// A fourth file that cannot be used costs the game its clock and nothing else: loading succeeds,
// both half-moves are there and no end cause is set.
TEST_F(GameClockFilesTest, AMissingDamagedOrForeignFourthFileLeavesTheGameWithoutAClock) {
    PlayAndSave("other.chp");
    TestClock::Advance(1'000);
    ClickHalfMove("g1", "f3");
    ASSERT_TRUE(SaveGameFiles(InFolder("other.chp")));
    const std::string foreign = ReadBytes(InFolder("other.chx"));
    PlayAndSave("game.chp");
    const std::string good = ReadBytes(InFolder("game.chx"));
    // Were the two files equal, the case of another game's file would prove nothing.
    ASSERT_NE(good, foreign);
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // nothing: no file
    };
    // The explicit length 11 keeps the leading zero byte, which would otherwise end the string at
    // once. The last case turns White's number negative.
    const Case cases[] = {
        {"written before the clock", std::nullopt},
        {"another game's", foreign},
        {"cut short", good.substr(0, good.size() / 2)},
        {"not text", std::string("\0\xff\x01 garbage", 11)},
        {"out of range", std::string(good).replace(good.find("white "), 6, "white -")},
    };
    for (const Case& c : cases) {
        // Removes what the case before left, so that a case without bytes really has no file.
        std::filesystem::remove(InFolder("game.chx"));
        if (c.bytes) WriteBytes(InFolder("game.chx"), *c.bytes);
        // Starts with a clock on, so finding it off afterwards shows that loading turned it off.
        NewGameWith(3, 2);
        ASSERT_TRUE(LoadGameFiles(InFolder("game.chp"))) << c.what;
        EXPECT_TRUE(user.AllStepsTaken()) << c.what << ": nothing to tell the user";
        EXPECT_EQ(How_Many_Steps, 2) << c.what;
        EXPECT_FALSE(GameClock().On()) << c.what;
        EXPECT_EQ(GameEndCause, EndCause::None) << c.what;
    }
}

// Carries nothing; a type of its own keeps EXPECT_THROW from accepting some other exception.
struct Stop {};

TEST_F(GameClockFilesTest, TheFourthFileIsReplacedInOneSetWithTheThree) {
    PlayAndSave("set.chp");
    TestClock::Advance(5'000);
    ClickHalfMove("g1", "f3");
    std::vector<JournalEntry> journal;
    // Called at each step of the replacement. It waits for the journal to be written, reads it
    // from the folder while it still exists, and abandons the save by throwing.
    SetReplaceStepHook([&journal, this](ReplaceStep step, int index) {
        if (step != ReplaceStep::JournalWritten || index != 0) return;
        for (const auto& entry : std::filesystem::directory_iterator(InFolder("")))
            if (entry.path().string().ends_with(".jnl"))
                journal = *ParseJournal(ReadBytes(entry.path().string()));
        throw Stop{};
    });
    EXPECT_THROW(SaveGameFiles(InFolder("set.chp")), Stop);
    // The hook outlives the save, so it has to be taken out before anything else is saved.
    SetReplaceStepHook({});
    std::vector<std::string> targets;
    for (const JournalEntry& entry : journal) targets.push_back(entry.target);
    // The journal holds bare file names, with the position file last.
    EXPECT_EQ(targets, (std::vector<std::string>{"set.chr", "set.chn", "set.chx", "set.chp"}));
    NewGameWith(0, 0);
    ASSERT_TRUE(LoadGameFiles(InFolder("set.chp")));
    EXPECT_EQ(How_Many_Steps, 3);
    // 578 s less 5 s plus the 5 s increment is 578 s again, the same as in the first save. The
    // half-move count and the running side are what tell the new set from the old.
    EXPECT_EQ(ClockRemaining(White), 578'000) << "the new set whole, its fourth file too";
    EXPECT_EQ(ClockRemaining(Black), 593'000);
    EXPECT_EQ(RunningClockSide(), Black);
}

}  // namespace
