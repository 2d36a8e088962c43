// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule, the pairing and the results table of the tournament model.

#include "tournament/TournamentResult.h"
#include "tournament/TournamentSchedule.h"
#include "tournament/TournamentState.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using Pair = std::pair<int, int>;

// Exercises the tournament model through its globals, with no window or file involved.
// StartTournament resets Tournament, the results and the current pair, so a test does not inherit
// them from an earlier one; participant indexes are zero-based, and -1 stands for no pair yet. The
// schedule tests draw games with NextPairing, mostly through PlayedPairs, which shifts the indexes
// to display numbers. The ending tests set the pair by hand instead and hand an ending to
// EnterGameResult.
void StartTournament(int n) {
    Tournament = TournamentRecord{};
    Tournament.ParticipantCount = static_cast<int16_t>(n);
    ClearResults();
    CurrentWhite = CurrentBlack = -1;
}

// Every pairing of the schedule, in playing order, in display numbers.
std::vector<Pair> PlayedPairs(int n) {
    StartTournament(n);
    std::vector<Pair> pairs;
    for (int game = 0; game < TournamentGameCount(n); ++game) {
        NextPairing();
        pairs.emplace_back(CurrentWhite + 1, CurrentBlack + 1);
    }
    return pairs;
}

TEST(TournamentSchedule, SmallTournamentsPlayTheirGamesInOrder) {
    const std::vector<Pair> three{{1, 2}, {2, 3}, {1, 3}};
    const std::vector<Pair> four{{1, 2}, {2, 3}, {3, 4}, {1, 3}, {2, 4}, {1, 4}};
    EXPECT_EQ(PlayedPairs(3), three);
    EXPECT_EQ(PlayedPairs(4), four);
}

TEST(TournamentSchedule, ThirteenPlayEveryPairOnceByGrowingDistance) {
    const std::vector<Pair> pairs = PlayedPairs(13);
    // 13 * 12 / 2 = 78 games. Distance 1 fills indexes 0 to 11 and ends with 12-13, so index 12
    // opens distance 2 with 1-3.
    ASSERT_EQ(pairs.size(), 78u);
    EXPECT_EQ(pairs.front(), Pair(1, 2));
    EXPECT_EQ(pairs[11], Pair(12, 13));
    EXPECT_EQ(pairs[12], Pair(1, 3));
    EXPECT_EQ(pairs.back(), Pair(1, 13));
    std::set<Pair> distinct;
    int distance = 0;
    for (const Pair& p : pairs) {
        EXPECT_LT(p.first, p.second) << "the lower number has White";
        EXPECT_GE(p.second - p.first, distance) << "distances never shrink";
        distance = p.second - p.first;
        distinct.insert(p);
    }
    EXPECT_EQ(distinct.size(), 78u);
}

TEST(TournamentSchedule, PastTheLastGameThePairStays) {
    PlayedPairs(4);
    // Copied after all six games were drawn, when the schedule position already lies past the end.
    // Pair(0, 3) below is the last game, 1-4, in zero-based indexes.
    const TournamentRecord before = Tournament;
    NextPairing();
    EXPECT_EQ(Pair(CurrentWhite, CurrentBlack), Pair(0, 3));
    EXPECT_EQ(Tournament.ScheduleDistance, before.ScheduleDistance);
    EXPECT_EQ(Tournament.ScheduleIndex, before.ScheduleIndex);
    EXPECT_FALSE(ScheduleHasGame(4, Tournament.ScheduleDistance, Tournament.ScheduleIndex));
}

TEST(TournamentSchedule, AnotherSchemeNeitherPairsNorFinishes) {
    StartTournament(3);
    Tournament.Scheme = 1;
    // Three players have three games, so the count alone would finish this tournament; the changed
    // Scheme is what holds it back.
    Tournament.GamesPlayed = 3;
    NextPairing();
    UpdateFinished();
    EXPECT_EQ(Pair(CurrentWhite, CurrentBlack), Pair(-1, -1));
    EXPECT_EQ(Tournament.TournamentFinished, 0);
}

TEST(TournamentSchedule, FinishedExactlyWhenEveryGameIsPlayed) {
    StartTournament(3);
    for (int played : {0, 2, 3}) {
        Tournament.GamesPlayed = static_cast<int16_t>(played);
        UpdateFinished();
        EXPECT_EQ(Tournament.TournamentFinished, played == 3 ? 1 : 0) << played;
    }
}

// sideToMove is 1 for White and 0 for Black. In a mate (3) or a resignation (4) it is the losing
// side; a stalemate (2) is a draw for either value.
struct EndingCase {
    const char* name;
    int check;
    int sideToMove;
    int8_t whiteAgainstBlack;
    int8_t blackAgainstWhite;
};

class GameEnding : public testing::TestWithParam<EndingCase> {};

TEST_P(GameEnding, FillsBothCellsOfThePair) {
    const EndingCase& e = GetParam();
    StartTournament(5);
    CurrentWhite = 1;
    CurrentBlack = 3;
    EnterGameResult(e.check, e.sideToMove);
    // The table is stored row by row, as wide as the participant count: the row is the player, the
    // column the opponent. With five players, 5 * 1 + 3 = 8 is index 1 against 3, and 5 * 3 + 1 =
    // 16 is the reverse.
    EXPECT_EQ(ResultsTable[5 * 1 + 3], e.whiteAgainstBlack);
    EXPECT_EQ(ResultsTable[5 * 3 + 1], e.blackAgainstWhite);
    int others = 0;
    for (int cell = 0; cell < ResultsCells; ++cell)
        if (cell != 5 * 1 + 3 && cell != 5 * 3 + 1) others += ResultsTable[cell];
    EXPECT_EQ(others, 0) << "no other cell changes";
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnding, GameEnding,
    testing::Values(EndingCase{"StalemateWithWhiteToMove", 2, 1, ResultDraw, ResultDraw},
                    EndingCase{"StalemateWithBlackToMove", 2, 0, ResultDraw, ResultDraw},
                    EndingCase{"WhiteMates", 3, 0, ResultWin, ResultLoss},
                    EndingCase{"BlackMates", 3, 1, ResultLoss, ResultWin},
                    EndingCase{"WhiteResigns", 4, 1, ResultLoss, ResultWin},
                    EndingCase{"BlackResigns", 4, 0, ResultWin, ResultLoss},
                    EndingCase{"DrawAgreed", 5, 1, ResultDraw, ResultDraw}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

}  // namespace
