// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tournament as an HTML page, for a club's web site and for printing: the crosstable and
// the schedule with the results so far, under the tournament's name and a date.

#include <string>
#include <vector>

#include "formats/TimeControl.h"
#include "tournament/Crosstable.h"

struct TournamentReport {
    std::string name;  // the tournament's name
    std::string date;  // "18.12.2026"
    TournamentResults results;
    TimeControl control;  // the clock of its games, none by default
};

// A whole HTML page (UTF-8) with the crosstable and the schedule.
std::string TournamentReportHtml(const TournamentReport& report);

// The schedule's result of a game, from White's side: "1–0", "½–½", "0–1", or "" when the game
// is not yet played.
std::string ScheduledGameResult(const TournamentResults& results, const ScheduledGame& game);
