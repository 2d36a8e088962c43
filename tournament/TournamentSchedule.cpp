// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/TournamentSchedule.h"

#include "tournament/TournamentState.h"

// Walks a round robin by the distance between its two participants, keeping the place in
// Tournament.
bool ScheduleHasGame(int n, int distance, int index) {
    return distance >= 0 && distance <= n - 2 && index >= 0 && index <= n - distance - 2;
}

int GamesBefore(int n, int distance, int index) {
    int games = index;
    for (int d = 0; d < distance; ++d) games += n - d - 1;
    return games;
}

void NextPairing() {
    if (Tournament.Scheme != SimpleScheme) return;
    const int n = Tournament.ParticipantCount;
    const int d = Tournament.ScheduleDistance;
    const int i = Tournament.ScheduleIndex;
    // Also keeps the modulus further down from being 0 once d reaches n - 1.
    if (!ScheduleHasGame(n, d, i)) return;
    CurrentWhite = i;
    CurrentBlack = i + d + 1;
    // With n = 4 and d = 0, index 2 is the last: the distance becomes 1 and the index wraps to (2
    // + 1) % 3 = 0.
    if (i == n - d - 2) ++Tournament.ScheduleDistance;
    Tournament.ScheduleIndex = static_cast<int16_t>((i + 1) % (n - d - 1));
}

void UpdateFinished() {
    if (Tournament.Scheme != SimpleScheme) return;
    Tournament.TournamentFinished =
        Tournament.GamesPlayed == TournamentGameCount(Tournament.ParticipantCount) ? 1 : 0;
}
