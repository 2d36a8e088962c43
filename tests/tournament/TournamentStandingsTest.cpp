// SPDX-License-Identifier: GPL-3.0-or-later
// Scores, leader and outsider of the tournament information.

#include "tournament/TournamentResult.h"
#include "tournament/TournamentStandings.h"
#include "tournament/TournamentState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Enters lists of game endings into the tournament globals and checks the scores, leader and
// outsider computed from them. Each Game holds zero-based players and the two arguments of
// EnterGameResult, so the pairs are set directly and need not follow the schedule. A last test
// sets the record by hand to check the status and game count texts.
struct Game {
    int white, black, check, sideToMove;
};

// Scores stand in participant order. Wins count 1 and draws 0.5, which float holds exactly, so
// they can be compared with ==. A shared first or last place is expected as "Не определен".
struct StandingsCase {
    const char* name;
    int participants;
    std::vector<Game> games;
    std::vector<float> scores;
    const char* leader;
    const char* outsider;
};

class Standings : public testing::TestWithParam<StandingsCase> {};

TEST_P(Standings, FollowTheResults) {
    const StandingsCase& s = GetParam();
    // The results, the current pair and the names are globals, so each case first rebuilds the
    // ones it reads.
    Tournament = TournamentRecord{};
    Tournament.ParticipantCount = static_cast<int16_t>(s.participants);
    ClearResults();
    for (int k = 0; k < s.participants; ++k) ParticipantNames[k] = "P" + std::to_string(k + 1);
    for (const Game& g : s.games) {
        CurrentWhite = g.white;
        CurrentBlack = g.black;
        EnterGameResult(g.check, g.sideToMove);
    }
    EXPECT_EQ(TournamentScores(), s.scores);
    const TournamentStandings standings = CurrentStandings();
    EXPECT_EQ(standings.Leader, s.leader);
    EXPECT_EQ(standings.Outsider, s.outsider);
}

// With Mate and Resign the side to move is the loser: {0, 1, Mate, Black} is a win for P1, {1, 2,
// Resign, White} one for P3.
constexpr int Mate = 3, Resign = 4, Draw = 5, White = 1, Black = 0;

INSTANTIATE_TEST_SUITE_P(
    Cases, Standings,
    testing::Values(
        StandingsCase{"NothingPlayed", 5, {}, {0, 0, 0, 0, 0}, "Не определен", "Не определен"},
        StandingsCase{
            "FirstGameWonByWhite", 5, {{0, 1, Mate, Black}}, {1, 0, 0, 0, 0}, "P1", "Не определен"},
        StandingsCase{
            "ADrawGivesBothAHalf", 3, {{1, 2, Draw, White}}, {0, 0.5f, 0.5f}, "Не определен", "P1"},
        StandingsCase{"LevelAtTheTopDespiteMoreWins",
                      3,
                      {{0, 1, Mate, Black}, {1, 2, Resign, White}, {0, 2, Draw, Black}},
                      {1.5f, 0, 1.5f},
                      "Не определен",
                      "P2"},
        StandingsCase{"ClearLeaderAndOutsider",
                      3,
                      {{0, 1, Draw, White}, {1, 2, Mate, Black}, {0, 2, Mate, Black}},
                      {1.5f, 1.5f, 0},
                      "Не определен",
                      "P3"},
        StandingsCase{"BlackMatesAndLeads",
                      4,
                      {{0, 1, Mate, White}, {2, 3, Draw, Black}, {1, 2, Resign, Black}},
                      {0, 2, 0.5f, 0.5f},
                      "P2",
                      "P1"}),
    [](const testing::TestParamInfo<StandingsCase>& info) { return info.param.name; });

TEST(Standings, StatusAndGamesFollowTheRecord) {
    Tournament = TournamentRecord{};
    Tournament.ParticipantCount = 5;
    ClearResults();
    // Five players make 5 * 4 / 2 = 10 games. The finished flag is set by hand below, as
    // UpdateFinished is not called here.
    EXPECT_EQ(CurrentStandings().Status, "Продолжается");
    EXPECT_EQ(CurrentStandings().Games, "0 из 10");
    Tournament.GamesPlayed = 10;
    Tournament.TournamentFinished = 1;
    EXPECT_EQ(CurrentStandings().Status, "Закончен");
    EXPECT_EQ(CurrentStandings().Games, "10 из 10");
}

}  // namespace
