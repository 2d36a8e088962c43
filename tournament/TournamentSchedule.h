// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule of the tournament in memory.

#include "formats/RoundRobinSchedule.h"

// Sets CurrentWhite and CurrentBlack from the schedule position of Tournament and advances
// that position to the next game. Past the last game nothing changes.
void NextPairing();

// Sets TournamentFinished from GamesPlayed.
void UpdateFinished();
