// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Экспорт турнира в PGN": the kept games of a tournament in one PGN file, in the order the
// tournament played them, each with the tags Event (the tournament's name), Round (its number in
// the schedule), White, Black, Result (as the tournament recorded it) and Date (the day its files
// were kept). Games not yet played, the postponed one among them, are left out. A kept game is
// read from its files alone: the game in progress stays as it is.

#include <string>
#include <vector>

#include "tournament/Crosstable.h"

namespace ui {
class Dialog;
}

struct TournamentPgn {
    std::string text;                  // the PGN file; empty when no game could be exported
    int games = 0;                     // the games in it
    std::vector<std::string> skipped;  // a line for each played game left out, saying why
};

// The played games of the named tournament that were kept, as PGN.
TournamentPgn KeptGamesAsPgn(const std::string& tournamentName, const TournamentResults& results);

// Asks for the PGN file and writes the games into it; games left out, a tournament with none to
// export and a failed write are told in a message over owner.
void ExportTournamentPgn(const std::string& tournamentName, const TournamentResults& results,
                         ui::Dialog* owner);
