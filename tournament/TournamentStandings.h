// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tournament information shows beside the table: scores, status, games played,
// leader and outsider, worked out from the results table.

#include <string>
#include <vector>

#include "tournament/Crosstable.h"
#include "formats/TournamentFileFormat.h"

// Each participant's score: 1 a win, 0.5 a draw, 0 a loss or a game not yet played.
std::vector<float> TournamentScores();

struct TournamentStandings {
    std::string Status;    // "Закончен" or "Продолжается"
    std::string Games;     // "%d из %d"
    std::string Leader;    // a name, or "Не определен" when the top two are level
    std::string Outsider;  // a name, or "Не определен" when the bottom two are level
};

TournamentStandings CurrentStandings();

// The tournament in memory as the crosstable and the reports read it.
TournamentResults CurrentTournamentResults();

// A tournament as its file holds it (names in code page 1251), read the same way.
TournamentResults ResultsInFile(const TournamentFileContent& content);
