// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tournament held in memory: its record, name, participants, results and current pair.
// One tournament at a time; the data outlives the tournament mode until the next tournament
// is created or loaded.

#include <array>
#include <cstdint>
#include <string>

#include "formats/TournamentRecord.h"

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

// Cell (r, c) of ResultsTable for the tournament's participant count.
int8_t& ResultCell(int row, int column);

// Sets all 169 cells of ResultsTable to 0.
void ClearResults();
