// SPDX-License-Identifier: GPL-3.0-or-later
// The sound chosen for each event of a game (not the audio output): a move, a capture, a
// castling, a check, a mate and the end, the computer's reply, a clock running low, and the
// setting that turns them off.
#include <gtest/gtest.h>

#include "engine/kestrune.h"
#include "formats/MoveKind.h"
#include "game/GameSounds.h"
#include "game/GameState.h"
#include "platform/BackgroundWork.h"
#include "res/resource.h"
#include "settings/ProgramOptions.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Position.h"

namespace {

using namespace tavlorex::test;
using ui::Sound;

TEST(SoundOfMove, ByWhatTheMoveDid) {
    struct Case {
        int kind, captured, status;
        Sound sound;
    };
    for (const Case c : {
             Case{OrdinaryMove, -1, 0, Sound::Move}, Case{PromotionMove, -1, 0, Sound::Move},
             Case{OrdinaryMove, 8, 0, Sound::Capture}, Case{EnPassantCapture, 2, 0, Sound::Capture},
             Case{PromotionMove, 7, 0, Sound::Capture}, Case{ShortCastling, -1, 0, Sound::Castling},
             Case{LongCastling, -1, 0, Sound::Castling}, Case{OrdinaryMove, -1, 1, Sound::Check},
             Case{OrdinaryMove, 5, 1, Sound::Check},    // check before capture
             Case{ShortCastling, -1, 1, Sound::Check},  // and before castling
             Case{OrdinaryMove, -1, 3, Sound::Check},   // mate
             Case{OrdinaryMove, 4, 2, Sound::Capture},  // stalemate gives no check
         }) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.captured) + " " +
                     std::to_string(c.status));
        EXPECT_EQ(SoundOfMove({12, 28, c.kind, c.captured, c.status}), c.sound);
    }
}

TEST(ClockTurnsLow, OnceAsItCrossesTheMark) {
    struct Case {
        std::int64_t before, now;
        int minutes;
        bool low;
    };
    for (const Case c : {
             Case{10'050, 9'990, 5, true},  // ten seconds of a five-minute game
             Case{10'000, 9'999, 3, true},
             Case{9'990, 9'900, 5, false},    // already below: told before
             Case{12'000, 10'000, 5, false},  // not yet
             Case{6'100, 5'900, 1, true},     // a tenth of a one-minute game
             Case{9'000, 8'000, 1, false},
             Case{10'050, 0, 5, false},  // the flag fell: the end says it
             Case{INT64_MAX, 290'000, 5, false},
         }) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.now));
        EXPECT_EQ(ClockTurnsLow(c.before, c.now, c.minutes), c.low);
    }
}

class GameSoundsTest : public GameFixture {
protected:
    void TearDown() override {
        ProgramOpt = DefaultProgramOptions();
        GameFixture::TearDown();
    }
};

TEST_F(GameSoundsTest, EachHalfMoveOnTheBoardSoundsAsItDid) {
    struct Case {
        const char *fen, *from, *to;
        Sound sound;
    };
    for (const Case c : {
             Case{"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2", "e4", Sound::Move},
             Case{"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4", "d5", Sound::Capture},
             Case{"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", Sound::Castling},
             Case{"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "a1", "a8", Sound::Check},
         }) {
        SCOPED_TRACE(c.fen);
        StartFrom(c.fen);
        const std::size_t before = user.SoundsPlayed().size();
        ClickHalfMove(c.from, c.to);
        ASSERT_EQ(user.SoundsPlayed().size(), before + 1);
        EXPECT_EQ(user.SoundsPlayed().back(), c.sound);
    }
}

TEST_F(GameSoundsTest, AMateSoundsAsACheckAndThenTheEnd) {
    StartFrom("6k1/5ppp/8/8/8/8/8/R3K3 w Q - 0 1");
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) { d.Click(IDC_RESULT_REVIEW); });
    ClickHalfMove("a1", "a8");
    EXPECT_EQ(user.SoundsPlayed(), (std::vector{Sound::Check, Sound::GameEnd}));
}

TEST_F(GameSoundsTest, TheComputersReplySoundsToo) {
    StartFrom("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    Computer = 1;
    BW = 0;  // the computer plays Black
    ClickHalfMove("e2", "e4");
    ui::test::FinishBackgroundWork();  // the search runs off the window's thread
    ASSERT_EQ(How_Many_Steps, 2);
    EXPECT_EQ(user.SoundsPlayed(), (std::vector{Sound::Move, Sound::Move}));
}

TEST_F(GameSoundsTest, TheSettingTurnsThemOff) {
    ProgramOpt.numbers[Sounds] = 0;
    StartFrom("6k1/5ppp/8/8/8/8/8/R3K3 w Q - 0 1");
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) { d.Click(IDC_RESULT_REVIEW); });
    ClickHalfMove("a1", "a8");
    EXPECT_TRUE(user.SoundsPlayed().empty());
}

}  // namespace
