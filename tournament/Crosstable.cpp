// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/Crosstable.h"

#include <algorithm>
#include <numeric>
#include <tuple>

// Turns a flat matrix of results into a ranked crosstable. ScheduleGames() fixes the playing
// order, and MakeCrosstable() walks it up to gamesPlayed, fills both players' cells, adds
// tie-breaks, sorts and names the places. Scores stay integers throughout, points doubled and
// tie-breaks quadrupled, so comparisons are exact; the text functions turn them back into
// fractions.
std::vector<ScheduledGame> ScheduleGames(int n) {
    std::vector<ScheduledGame> games;
    // Opponents stand d + 1 apart: for n = 4 the pairs are 0-1, 1-2, 2-3, then 0-2, 1-3, then 0-3.
    // With n below 2 the list stays empty.
    for (int d = 0; d <= n - 2; ++d)
        for (int i = 0; i <= n - d - 2; ++i)
            games.push_back({static_cast<int>(games.size()) + 1, i, i + d + 1});
    return games;
}

std::vector<CrosstableRow> MakeCrosstable(const TournamentResults& tournament) {
    const int n = static_cast<int>(tournament.names.size());
    std::vector<CrosstableRow> rows(n);
    for (int p = 0; p < n; ++p) {
        rows[p].participant = p;
        rows[p].name = tournament.names[p];
        rows[p].cells.assign(n, CrosstableCell{});
        rows[p].cells[p].kind = CrosstableCell::Self;
    }
    for (const ScheduledGame& game : ScheduleGames(n)) {
        // Numbers ascend, so the first game past the count ends the walk; its 0 in the results
        // would otherwise read as a loss.
        if (game.number > tournament.gamesPlayed) break;
        for (const bool whiteRow : {true, false}) {
            const int row = whiteRow ? game.white : game.black;
            const int column = whiteRow ? game.black : game.white;
            CrosstableCell& cell = rows[row].cells[column];
            cell.kind = CrosstableCell::Played;
            cell.halfPoints = std::clamp<int>(tournament.results[n * row + column], 0, 2);
            cell.white = whiteRow;
            cell.gameNumber = game.number;
            rows[row].halfPoints += cell.halfPoints;
            if (cell.halfPoints == 2) ++rows[row].wins;
        }
    }
    // Needs a pass of its own, since the opponents' totals must be final, and must precede the
    // sort, while rows[c] is still participant c. A win (2) over an opponent with 3 half points
    // adds 6 quarters, or 1.5.
    for (CrosstableRow& row : rows)
        for (int c = 0; c < n; ++c)
            if (row.cells[c].kind == CrosstableCell::Played)
                row.sonnebornBerger += row.cells[c].halfPoints * rows[c].halfPoints;

    const auto key = [](const CrosstableRow& row) {
        return std::make_tuple(row.halfPoints, row.sonnebornBerger, row.wins);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const CrosstableRow& a, const CrosstableRow& b) {
        return key(a) > key(b);
    });
    // Finds runs of equal keys; if the second and third rows tie, first = 1 and last = 2 give both
    // "2–3".
    for (int first = 0; first < n;) {
        int last = first;
        while (last + 1 < n && key(rows[last + 1]) == key(rows[first])) ++last;
        const std::string place = first == last
                                      ? std::to_string(first + 1)
                                      : std::to_string(first + 1) + "–" + std::to_string(last + 1);
        for (int r = first; r <= last; ++r) rows[r].place = place;
        first = last + 1;
    }
    // Columns follow the rows' order.
    for (CrosstableRow& row : rows) {
        // Cells are still indexed by participant here, so a fresh vector is filled; reordering in
        // place would overwrite cells not yet copied.
        std::vector<CrosstableCell> ordered;
        for (const CrosstableRow& column : rows) ordered.push_back(row.cells[column.participant]);
        row.cells = std::move(ordered);
    }
    return rows;
}

std::string PointsText(int halfPoints) {
    const int whole = halfPoints / 2;
    if (halfPoints % 2 == 0) return std::to_string(whole);
    return whole == 0 ? "½" : std::to_string(whole) + "½";
}

std::string TieBreakText(int quarterPoints) {
    // Indexed by the remainder, so the value must not be negative: 51 gives 12 and ",75".
    static const char* const fractions[] = {"", ",25", ",5", ",75"};
    return std::to_string(quarterPoints / 4) + fractions[quarterPoints % 4];
}

std::string CellText(const CrosstableCell& cell) {
    if (cell.kind != CrosstableCell::Played) return "";
    return cell.halfPoints == 2 ? "1" : cell.halfPoints == 1 ? "½" : "0";
}
