// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of the current tournament: scheme, status, games played, leader and outsider,
// and the results table with every participant's score, painted below the fields. The
// window grows with the number of participants.

#include "platform/Dialog.h"
#include "platform/Geometry.h"

class CTournamentInfoDlg : public ui::Dialog {
public:
    CTournamentInfoDlg();

    bool OnInitDialog() override;
    void OnPaint(ui::DrawContext& dc) override;

private:
    void DrawResultsTable(ui::DrawContext& dc);
    void FillTournamentInfo();
};

// Screen position and outer size of the window for n participants.
ui::Rect TournamentInfoWindowRect(int participants);
