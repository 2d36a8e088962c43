// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The crosstable of a round-robin: participants in the order of places, each row with its
// results against every other, points, the Sonneborn-Berger tie-break and wins. Worked out from
// the results table and the schedule, which alone tells a lost game from one not yet played.

#include <cstdint>
#include <string>
#include <vector>

// One game of the schedule, in the order the tournament plays it.
struct ScheduledGame {
    int number;  // 1-based position in the schedule
    int white, black;
};

// Every game of the simple scheme for n participants, in playing order.
std::vector<ScheduledGame> ScheduleGames(int n);

struct CrosstableCell {
    enum Kind { Self, Unplayed, Played };
    Kind kind = Unplayed;
    int halfPoints = 0;  // of the row's participant: 2 a win, 1 a draw, 0 a loss
    bool white = false;  // the row's participant had White
    int gameNumber = 0;  // the game's place in the schedule
};

struct CrosstableRow {
    int participant = 0;  // 0-based index into the participants
    std::string name;
    std::vector<CrosstableCell> cells;  // one per column; columns in the order of the rows
    int halfPoints = 0;                 // points, doubled
    int sonnebornBerger = 0;            // in quarter points
    int wins = 0;
    std::string place;  // "1", or "2–3" for a shared place
};

struct TournamentResults {
    std::vector<std::string> names;    // the participants, n of them
    std::vector<std::int8_t> results;  // n x n: (r, c) at n*r + c, 2 win, 1 draw, 0 loss
    int gamesPlayed = 0;               // the first gamesPlayed games of the schedule are played
};

// Rows ordered by points, then Sonneborn-Berger, then wins; rows equal in all three share a place
// and keep the participants' order among themselves.
std::vector<CrosstableRow> MakeCrosstable(const TournamentResults& tournament);

// "2½", "½", "0": points from half points.
std::string PointsText(int halfPoints);
// "12,75": a Sonneborn-Berger value from quarter points.
std::string TieBreakText(int quarterPoints);
// "1", "0", "½" for a played cell, "" otherwise.
std::string CellText(const CrosstableCell& cell);
