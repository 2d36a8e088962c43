// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tournament's time control for all of its games, kept beside its file as NAME.ctc
// (formats/ClockFiles.h); the tournament file itself stays as it is. A tournament without that
// file, or with a damaged one, plays without a clock.

#include <string>

#include "formats/TimeControl.h"

std::string TournamentClockFileName(const std::string& tournamentName);

TimeControl ReadTournamentTimeControl(const std::string& tournamentName);

// Writes the control of a new tournament (none too, replacing the file of an older tournament
// of that name); a failure is told in a message and leaves the tournament without a clock.
bool WriteTournamentTimeControl(const std::string& tournamentName, const TimeControl& control);
