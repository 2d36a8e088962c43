// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tournament held in memory: its record, name, participants, results and current pair.
// One tournament at a time; the data outlives the tournament mode until the next tournament
// is created or loaded.

#include <array>
#include <cstdint>
#include <string>

// The twelve 16-bit fields, in the order the tournament file stores them.
struct TournamentRecord {
    int16_t ParticipantCount = 0;  // n, 3 .. 13
    int16_t ScheduleDistance = 0;  // d of the game the next pairing takes
    int16_t ScheduleIndex = 0;     // i of that game
    int16_t Scheme = 0;            // 0 = "Простая", the only scheme
    int16_t Reserved4 = 0;
    int16_t Reserved5 = 0;
    int16_t Reserved6 = 0;
    int16_t Reserved7 = 0;
    int16_t GamesPlayed = 0;         // results recorded so far
    int16_t TournamentFinished = 0;  // 1 once every game of the schedule is played
    int16_t AutoloadSetting = 0;     // copy of the autoload setting at creation; kept, not used
    int16_t LastGameRecorded = 0;    // 1 after a result; 0 when created or postponed

    static constexpr int FieldCount = 12;
    // Field number no (0 .. 11) in file order.
    int16_t& Field(int no);
    int16_t Field(int no) const { return const_cast<TournamentRecord*>(this)->Field(no); }
};

inline constexpr int MinParticipants = 3;
inline constexpr int MaxParticipants = 13;
inline constexpr int ParticipantNameSlots = 25;
inline constexpr int ResultsCells = MaxParticipants * MaxParticipants;

// Cell values of the results table.
inline constexpr int8_t ResultLoss = 0;  // also: not yet played
inline constexpr int8_t ResultDraw = 1;
inline constexpr int8_t ResultWin = 2;

extern TournamentRecord Tournament;
// Name of the tournament without extension; its file is TournamentName + ".cht".
extern std::string TournamentName;
// Participant k (0-based) is ParticipantNames[k]; only the first ParticipantCount are used.
extern std::array<std::string, ParticipantNameSlots> ParticipantNames;
// An n x n matrix with row length n: cell (r, c) at n*r + c holds r's result against c.
extern std::array<int8_t, ResultsCells> ResultsTable;
// Participant numbers (0-based) of the game in progress; White is CurrentWhite.
extern int CurrentWhite;
extern int CurrentBlack;
// The schedule position as last read from the file: that of the game in progress.
extern int LoadedScheduleDistance;
extern int LoadedScheduleIndex;

// Names of the current pair, for the caption and the game summary.
const std::string& CurrentWhiteName();
const std::string& CurrentBlackName();

// Number of games of an all-play-all tournament of n participants.
constexpr int TournamentGameCount(int n) { return n * (n - 1) / 2; }

// Cell (r, c) of ResultsTable for the tournament's participant count.
int8_t& ResultCell(int row, int column);

// Sets all 169 cells of ResultsTable to 0.
void ClearResults();
