// SPDX-License-Identifier: GPL-3.0-or-later
// The crosstable: order of places, Sonneborn-Berger, shared places, unplayed games.

#include "tournament/Crosstable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A result as the row's participant scored it against the column's, in half points; the
// opposite cell gets the rest of the game's two half points.
struct Result {
    int row, column, halfPoints;
};

struct CrosstableCase {
    const char* name;
    int participants;
    std::vector<Result> results;
    int gamesPlayed;
    std::vector<int> order;  // participants in the order of the rows
    std::vector<std::string> places, points, tieBreaks;
};

TournamentResults MakeTournament(const CrosstableCase& c) {
    TournamentResults t;
    for (int p = 0; p < c.participants; ++p) t.names.push_back(std::string(1, char('A' + p)));
    t.results.assign(c.participants * c.participants, 0);
    for (const Result& r : c.results) {
        t.results[c.participants * r.row + r.column] = static_cast<std::int8_t>(r.halfPoints);
        t.results[c.participants * r.column + r.row] = static_cast<std::int8_t>(2 - r.halfPoints);
    }
    t.gamesPlayed = c.gamesPlayed;
    return t;
}

class Crosstable : public testing::TestWithParam<CrosstableCase> {};

TEST_P(Crosstable, OrdersPlacesAndBreaksTies) {
    const CrosstableCase& c = GetParam();
    const std::vector<CrosstableRow> rows = MakeCrosstable(MakeTournament(c));
    ASSERT_EQ(rows.size(), c.order.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(rows[r].participant, c.order[r]);
        EXPECT_EQ(rows[r].place, c.places[r]);
        EXPECT_EQ(PointsText(rows[r].halfPoints), c.points[r]);
        EXPECT_EQ(TieBreakText(rows[r].sonnebornBerger), c.tieBreaks[r]);
        // Columns follow the rows: the diagonal is the participant's own.
        EXPECT_EQ(rows[r].cells[r].kind, CrosstableCell::Self);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ResultSets, Crosstable,
    testing::Values(
        // A wins both games; B and C draw and stay level in everything.
        CrosstableCase{"ClearWinnerAndASharedPlace",
                       3,
                       {{0, 1, 2}, {0, 2, 2}, {1, 2, 1}},
                       3,
                       {0, 1, 2},
                       {"1", "2–3", "2–3"},
                       {"2", "½", "½"},
                       {"1", "0,25", "0,25"}},
        // A and B on 2 points: A's wins came against stronger opponents.
        CrosstableCase{"TwoWayTieSplitBySonnebornBerger",
                       4,
                       {{0, 1, 2}, {0, 2, 0}, {0, 3, 2}, {1, 2, 2}, {1, 3, 2}, {2, 3, 1}},
                       6,
                       {0, 1, 2, 3},
                       {"1", "2", "3", "4"},
                       {"2", "2", "1½", "½"},
                       {"2,5", "2", "2,25", "0,75"}},
        // A, B and C on 2½ points, told apart by the tie-break alone.
        CrosstableCase{"ThreeWayTieSplitBySonnebornBerger",
                       5,
                       {{0, 1, 1},
                        {0, 2, 1},
                        {0, 3, 1},
                        {0, 4, 2},
                        {1, 2, 2},
                        {1, 3, 0},
                        {1, 4, 2},
                        {2, 3, 2},
                        {2, 4, 2},
                        {3, 4, 0}},
                       10,
                       {1, 0, 2, 3, 4},
                       {"1", "2", "3", "4", "5"},
                       {"2½", "2½", "2½", "1½", "1"},
                       {"4,75", "4,25", "3,75", "3,75", "1,5"}},
        // A cycle among A, B and C, each beating D: equal in points, tie-break and wins.
        CrosstableCase{"ThreeWayTieThatStaysShared",
                       4,
                       {{0, 1, 2}, {1, 2, 2}, {2, 0, 2}, {0, 3, 2}, {1, 3, 2}, {2, 3, 2}},
                       6,
                       {0, 1, 2, 3},
                       {"1–3", "1–3", "1–3", "4"},
                       {"2", "2", "2", "0"},
                       {"2", "2", "2", "0"}},
        // Only the first game (A with White against B) is played; B won it.
        CrosstableCase{"UnplayedGamesScoreNothing",
                       3,
                       {{1, 0, 2}},
                       1,
                       {1, 0, 2},
                       {"1", "2–3", "2–3"},
                       {"1", "0", "0"},
                       {"0", "0", "0"}}),
    [](const testing::TestParamInfo<CrosstableCase>& info) { return info.param.name; });

TEST(CrosstableCells, TellALossFromAGameNotPlayedAndShowTheColours) {
    // Game 1 of the schedule is A (White) against B; B won. A's game against C is not played,
    // although its cell of the results table holds the same 0 as a loss.
    const std::vector<CrosstableRow> rows =
        MakeCrosstable({{"A", "B", "C"}, {0, 0, 0, 2, 0, 0, 0, 0, 0}, 1});
    const CrosstableRow& a = rows[1];
    ASSERT_EQ(a.participant, 0);
    const CrosstableCell& lost = a.cells[0];  // against B, the first row
    EXPECT_EQ(lost.kind, CrosstableCell::Played);
    EXPECT_EQ(CellText(lost), "0");
    EXPECT_TRUE(lost.white);
    EXPECT_EQ(lost.gameNumber, 1);
    EXPECT_EQ(a.cells[2].kind, CrosstableCell::Unplayed);
    EXPECT_EQ(CellText(a.cells[2]), "");
    EXPECT_FALSE(rows[0].cells[1].white);
    EXPECT_EQ(CellText(rows[0].cells[1]), "1");
}

TEST(Schedule, PlaysEveryPairOnceInTheTournamentsOrder) {
    const std::vector<ScheduledGame> games = ScheduleGames(4);
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {1, 2}, {2, 3},
                                                       {0, 2}, {1, 3}, {0, 3}};
    ASSERT_EQ(games.size(), expected.size());
    for (std::size_t g = 0; g < games.size(); ++g) {
        EXPECT_EQ(games[g].number, static_cast<int>(g) + 1);
        EXPECT_EQ(std::make_pair(games[g].white, games[g].black), expected[g]) << g;
    }
}

}  // namespace
