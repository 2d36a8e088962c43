// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/TournamentSchedule.h"

#include "tournament/TournamentState.h"

// Players d + 1 apart meet at distance d. With four players the pairs run 0-1, 1-2, 2-3, then 0-2,
// 1-3, then 0-3.
void NextPairing() {
    if (Tournament.Scheme != SimpleScheme) return;
    const int n = Tournament.ParticipantCount;
    const int d = Tournament.ScheduleDistance;
    const int i = Tournament.ScheduleIndex;
    if (!ScheduleHasGame(n, d, i)) return;
    CurrentWhite = i;
    CurrentBlack = i + d + 1;
    if (i == n - d - 2) ++Tournament.ScheduleDistance;
    // Uses the d read above, not the distance just advanced: after 2-3, (2 + 1) % 3 returns the
    // index to 0.
    Tournament.ScheduleIndex = static_cast<int16_t>((i + 1) % (n - d - 1));
}

void UpdateFinished() {
    if (Tournament.Scheme != SimpleScheme) return;
    Tournament.TournamentFinished =
        Tournament.GamesPlayed == TournamentGameCount(Tournament.ParticipantCount) ? 1 : 0;
}
