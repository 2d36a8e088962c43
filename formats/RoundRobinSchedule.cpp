// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/RoundRobinSchedule.h"

// With n = 4 the distances hold 3, 2 and 1 games, so distance 1, index 1 follows 4.
bool ScheduleHasGame(int n, int distance, int index) {
    return distance >= 0 && distance <= n - 2 && index >= 0 && index <= n - distance - 2;
}

int GamesBefore(int n, int distance, int index) {
    int games = index;
    for (int d = 0; d < distance; ++d) games += n - d - 1;
    return games;
}
