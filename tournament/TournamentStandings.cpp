// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/TournamentStandings.h"

#include "formats/Cp1251.h"
#include "tournament/TournamentState.h"

#include <algorithm>
#include <numeric>

namespace {
const char* const Undetermined = "Не определен";
}

// Cells hold half points, so 2, 1 and 0 add 1, 0.5 and 0. Such sums are exact in float, which lets
// CurrentStandings compare scores with ==.
std::vector<float> TournamentScores() {
    const int n = Tournament.ParticipantCount;
    std::vector<float> scores(n, 0.0f);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) scores[r] += 0.5f * ResultCell(r, c);
    return scores;
}

TournamentStandings CurrentStandings() {
    const int n = Tournament.ParticipantCount;
    TournamentStandings standings;
    standings.Status = Tournament.TournamentFinished == 1 ? "Закончен" : "Продолжается";
    standings.Games =
        std::to_string(Tournament.GamesPlayed) + " из " + std::to_string(TournamentGameCount(n));

    const std::vector<float> scores = TournamentScores();
    // Participant numbers are sorted, not the scores, so that the names can still be looked up
    // afterwards.
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return scores[a] > scores[b]; });
    // A tie at either end leaves that place undetermined: scores 2, 0.5, 0.5 name a leader but no
    // outsider. Reading order[1] and order[n - 2] requires at least two participants.
    standings.Leader =
        scores[order[0]] == scores[order[1]] ? Undetermined : ParticipantNames[order[0]];
    standings.Outsider = scores[order[n - 1]] == scores[order[n - 2]]
                             ? Undetermined
                             : ParticipantNames[order[n - 1]];
    return standings;
}

TournamentResults CurrentTournamentResults() {
    const int n = Tournament.ParticipantCount;
    TournamentResults results;
    results.names.assign(ParticipantNames.begin(), ParticipantNames.begin() + n);
    // Filled row by row, the order in which readers find a game at n * white + black.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) results.results.push_back(ResultCell(r, c));
    results.gamesPlayed = Tournament.GamesPlayed;
    return results;
}

// Works from content alone and leaves the tournament in memory untouched, so a file can be shown
// or exported outside tournament mode. Names are converted from the file's code page 1251 to
// UTF-8.
TournamentResults ResultsInFile(const TournamentFileContent& content) {
    const int n = content.Record.ParticipantCount;
    TournamentResults results;
    for (int k = 0; k < n; ++k) results.names.push_back(cp1251::ToUtf8(content.Names[k]));
    // The n x n matrix lies packed at the front of the file's table, so its first n * n cells are
    // enough: 16 for four players.
    results.results.assign(content.Results.begin(), content.Results.begin() + n * n);
    results.gamesPlayed = content.Record.GamesPlayed;
    return results;
}
