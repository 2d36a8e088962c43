// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The crosstable of a tournament, painted below its commands: places, results with the colour
// of the pieces, points, Sonneborn-Berger and wins. A click on a result opens that game's kept
// files for review; the commands print the crosstable and the schedule, save them as PDF or
// HTML, or export the kept games as PGN. The window grows with the number of participants.

#include <string>
#include <vector>

#include "game/GamePlayers.h"
#include "platform/Dialog.h"
#include "platform/Geometry.h"
#include "tournament/Crosstable.h"
#include "tournament/TournamentReport.h"

class CCrosstableDlg : public ui::Dialog {
public:
    // The tournament in memory, whose game on the board is postponed to open a kept one.
    CCrosstableDlg();
    // A tournament read from its file outside tournament mode (a finished one too).
    CCrosstableDlg(std::string tournamentName, TournamentResults results);

    bool OnInitDialog() override;
    void OnPaint(ui::DrawContext& dc) override;
    void OnLButtonDown(int x, int y) override;

    // The game a click at (x, y) of the client area picks: its schedule number, or 0.
    int GameAt(int x, int y) const;
    // Set when a click chose a game to open, with its pair; the caller opens it once the window
    // is closed.
    int GameToOpen = 0;
    GamePlayers PlayersToOpen;

private:
    TournamentReport Report() const;
    void SaveReport(bool asPdf);
    std::string name_;
    TournamentResults results_;
    bool inTournament_;
    std::vector<CrosstableRow> rows_;
};
