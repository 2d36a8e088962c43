// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/TournamentState.h"

// Defines the tournament's shared globals, with accessors that turn the current pair into names
// and a row and column into a cell of the flat results array.
TournamentRecord Tournament;
std::string TournamentName;
std::array<std::string, ParticipantNameSlots> ParticipantNames;
std::array<int8_t, ResultsCells> ResultsTable{};
int CurrentWhite = 0;
int CurrentBlack = 1;
int LoadedScheduleDistance = 0;
int LoadedScheduleIndex = 0;

namespace {

// A number outside the slots yields a static empty string, so a reference can still be returned.
const std::string& NameOf(int participant) {
    static const std::string nobody;
    return participant >= 0 && participant < ParticipantNameSlots ? ParticipantNames[participant]
                                                                  : nobody;
}

}  // namespace

const std::string& CurrentWhiteName() { return NameOf(CurrentWhite); }

const std::string& CurrentBlackName() { return NameOf(CurrentBlack); }

// The row stride is the current ParticipantCount: with 5 participants, cell (2, 3) is 5*2 + 3 =
// 13. Changing the count therefore moves where stored results are found.
int8_t& ResultCell(int row, int column) {
    return ResultsTable[Tournament.ParticipantCount * row + column];
}

void ClearResults() { ResultsTable.fill(0); }
