// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/CTournamentInfoDlg.h"

#include "platform/DrawContext.h"
#include "res/resource.h"
#include "tournament/TournamentSchedule.h"
#include "tournament/TournamentStandings.h"
#include "tournament/TournamentState.h"

#include <cstdio>

namespace {

// Shows how the current tournament stands, reading the shared tournament state and changing none
// of it. OnInitDialog sizes the window from the participant count and fills the text fields once,
// while the table is worked out again on each paint. A cell's value is 0 to 2 for a result and 3
// on the diagonal, and it indexes the brushes and the texts alike, so both arrays must keep that
// order.
constexpr int CellSize = 30;  // the side of a table cell, in pixels
constexpr int TableLeft = 100;
constexpr int TableTop = 130;
// One past the highest result, so the diagonal gets the last entry of both arrays.
constexpr int DiagonalValue = 3;

const ui::Pen WhitePen{ui::Rgb(255, 255, 255)};
const ui::Pen BlackPen{ui::Rgb(0, 0, 0)};
// Cell colours by value: loss or unplayed, draw, win, the diagonal.
const ui::Brush CellBrushes[] = {
    {ui::Rgb(0, 0, 0)}, {ui::Rgb(255, 255, 255)}, {ui::Rgb(0, 0, 255)}, {ui::Rgb(127, 127, 127)}};
const char* const CellTexts[] = {"0 ", "1/2", "1 ", ""};
const ui::Colour TextBackground = ui::Rgb(190, 190, 190);
// The table's small sans-serif font, at the size the dialogs' own font has.
const ui::Font TableFont{"Liberation Sans", 13, 0, 400};

}  // namespace

ui::Rect TournamentInfoWindowRect(int n) {
    const int height = 170 + CellSize * n;
    // Up to 9 participants fit the fixed width of 405. Beyond that each adds a cell's width, and
    // the window starts nearer the screen's corner: 13 participants give 405 + 30 * 4 = 525 by 170
    // + 30 * 13 = 560.
    if (n <= 9) return {200, 150, 200 + 405, 150 + height};
    return {80, 20, 80 + 405 + CellSize * (n - 9), 20 + height};
}

CTournamentInfoDlg::CTournamentInfoDlg() : Dialog(IDD_TOURNAMENT_INFO) {
    HandleCommand(IDC_TI_CLOSE, [this] { OnOK(); });
}

bool CTournamentInfoDlg::OnInitDialog() {
    GetEdit(IDC_TI_SCHEME).SetText("Простая");
    SetTitle("Информация о турнире \"" + TournamentName + "\"");
    const ui::Rect r = TournamentInfoWindowRect(Tournament.ParticipantCount);
    MoveWindow(r.left, r.top, r.Width(), r.Height());
    // Under another scheme the standings fields are left as they are.
    if (Tournament.Scheme == SimpleScheme) FillTournamentInfo();
    return true;
}

void CTournamentInfoDlg::OnPaint(ui::DrawContext& dc) { DrawResultsTable(dc); }

void CTournamentInfoDlg::DrawResultsTable(ui::DrawContext& dc) {
    const int n = Tournament.ParticipantCount;
    const std::vector<float> scores = TournamentScores();

    dc.SetBackgroundColour(TextBackground);
    // The grey behind the letters keeps them apart from the cell's own colour.
    dc.SetBackgroundOpaque(true);
    dc.SelectFont(TableFont);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // The diagonal is decided first, so ResultCell is not asked for a participant against
            // himself.
            const int value = r == c ? DiagonalValue : ResultCell(r, c);
            const int x = TableLeft + CellSize * c;
            const int y = TableTop + CellSize * r;
            dc.FillRect({x, y, x + CellSize, y + CellSize}, CellBrushes[value]);
            dc.TextOut(x + 10, y + 10, CellTexts[value]);
        }
        const int textTop = TableTop + 10 + CellSize * r;
        // Rows follow the participants' order, not their places, so r indexes the names and the
        // scores alike.
        dc.TextOut(18, textTop, ParticipantNames[r]);
        char score[32];
        std::snprintf(score, sizeof score, "%.1f", scores[r]);
        dc.TextOut(TableLeft + 5 + CellSize * n, textTop, score);
    }

    const int extent = CellSize * n;
    // The grid comes after the cells, whose fills would cover it, with all white lines before the
    // black ones.
    for (int pass = 0; pass < 2; ++pass) {
        dc.SelectPen(pass == 0 ? WhitePen : BlackPen);
        // One line more than there are cells, since the last closes the table's right and bottom
        // edges.
        for (int i = 0; i <= n; ++i) {
            const int y = TableTop + CellSize * i;
            dc.MoveTo(TableLeft, y);
            dc.HairlineTo(TableLeft + extent, y, pass);
            const int x = TableLeft + CellSize * i;
            dc.MoveTo(x, TableTop);
            dc.HairlineTo(x, TableTop + extent, pass);
        }
    }
}

void CTournamentInfoDlg::FillTournamentInfo() {
    const TournamentStandings standings = CurrentStandings();
    GetEdit(IDC_TI_STATUS).SetText(standings.Status);
    GetEdit(IDC_TI_GAMES).SetText(standings.Games);
    GetEdit(IDC_TI_LEADER).SetText(standings.Leader);
    GetEdit(IDC_TI_OUTSIDER).SetText(standings.Outsider);
}
