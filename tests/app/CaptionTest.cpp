// SPDX-License-Identifier: GPL-3.0-or-later
// The window caption in the three modes, and the menu states that go with the mode.
#include <gtest/gtest.h>

#include "app/Caption.h"
#include "game/GameState.h"
#include "tournament/TournamentState.h"

namespace {

// All three inputs are set in every case, also where the mode's caption leaves them out.
struct CaptionCase {
    int mode;
    std::string gameFile;
    int finished;
    std::string expected;
};

class CaptionByMode : public ::testing::TestWithParam<CaptionCase> {
protected:
    void SetUp() override {
        TournamentName = "Кубок";
        ParticipantNames[0] = "Иванов";
        ParticipantNames[1] = "Петров";
        // White gets the higher index, so a caption that swapped the players would not match
        // "Белые - Петров, черные - Иванов".
        CurrentWhite = 1;
        CurrentBlack = 0;
    }
    void TearDown() override {
        // These globals outlive the test; a mode left at 1 or 2 would carry over into the next
        // one.
        GameMode = GameModeOrdinary;
        Tournament = TournamentRecord{};
    }
};

TEST_P(CaptionByMode, ReadsAsTheModeSays) {
    const CaptionCase& c = GetParam();
    GameMode = c.mode;
    GameFileNames[0] = c.gameFile;
    Tournament.TournamentFinished = int16_t(c.finished);
    EXPECT_EQ(CaptionText(), c.expected);
}

// In mode 0 the folder goes, with either kind of slash, and only the last extension:
// "партия.old.chp" gives "партия.old". A finished tournament no longer names its players.
INSTANTIATE_TEST_SUITE_P(
    Modes, CaptionByMode,
    ::testing::Values(CaptionCase{0, "position.chp", 0, "Tavlorex - position"},
                      CaptionCase{0, "/home/u/игры/партия.old.chp", 0, "Tavlorex - партия.old"},
                      CaptionCase{0, "C:\\games\\final.chp", 0, "Tavlorex - final"},
                      CaptionCase{1, "position.chp", 0,
                                  "Турнир \"Кубок\". Белые - Петров, черные - Иванов"},
                      CaptionCase{1, "position.chp", 1, "Турнир \"Кубок\" (закончен)"},
                      CaptionCase{2, "position.chp", 0, "Tavlorex -  обучающий режим"}));

}  // namespace
