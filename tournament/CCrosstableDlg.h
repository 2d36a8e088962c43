// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The crosstable of the tournament in memory, painted below its commands: places, results with
// the colour of the pieces, points, Sonneborn-Berger and wins. A click on a result opens that
// game's kept files for review; the commands print the crosstable and the schedule, save them
// as PDF or HTML, or export the kept games as PGN. The window grows with the number of participants.

#include <vector>

#include "platform/Dialog.h"
#include "platform/Geometry.h"
#include "tournament/Crosstable.h"
#include "tournament/TournamentReport.h"

class CCrosstableDlg : public ui::Dialog {
public:
    CCrosstableDlg();

    bool OnInitDialog() override;
    void OnPaint(ui::DrawContext& dc) override;
    void OnLButtonDown(int x, int y) override;

    // The game a click at (x, y) of the client area picks: its schedule number, or 0.
    int GameAt(int x, int y) const;
    // Set when a click chose a game to open; the caller opens it once the window is closed.
    int GameToOpen = 0;

private:
    void SaveReport(bool asPdf);
    std::vector<CrosstableRow> rows_;
};

// The report of the tournament in memory, dated today.
TournamentReport CurrentTournamentReport();
