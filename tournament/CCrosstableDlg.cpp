// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/CCrosstableDlg.h"

#include <cstdio>
#include <utility>

#include "files/ReplaceFiles.h"
#include "platform/DrawContext.h"
#include "platform/LocalDate.h"
#include "platform/MessageBox.h"
#include "platform/PrintPage.h"
#include "res/resource.h"
#include "tournament/ChooseReportFile.h"
#include "tournament/KeptGames.h"
#include "tournament/TournamentPgn.h"
#include "tournament/TournamentReport.h"
#include "tournament/TournamentStandings.h"
#include "tournament/TournamentState.h"
#include "tournament/TournamentTimeControl.h"

namespace {

// The table's geometry in pixels: a row per participant below a heading row.
constexpr int Left = 8, Top = 74, RowHeight = 22;
// The result cells repeat once per participant between the name and the points. DrawRow,
// TableWidth and GameAt work from the same constants, so a changed size moves the painted cells,
// the window and the clickable areas together.
constexpr int PlaceWidth = 44, NameWidth = 150, CellWidth = 30, PointsWidth = 44;
constexpr int TieBreakWidth = 64, WinsWidth = 52;
// The left edge of the first result cell, 8 + 44 + 150 = 202; GameAt counts its columns from here.
constexpr int CellsLeft = Left + PlaceWidth + NameWidth;

const ui::Font TableFont{"Liberation Sans", 13, 0, 400};
const ui::Font HeadingFont{"Liberation Sans", 13, 0, 700};
const ui::Brush LineBrush{ui::Rgb(96, 96, 96)};
const ui::Brush WhiteGame{ui::Rgb(255, 255, 255)};
const ui::Brush BlackGame{ui::Rgb(200, 200, 200)};
const ui::Brush Unplayed{ui::Rgb(232, 236, 242)};
const ui::Brush OwnCell{ui::Rgb(112, 112, 112)};

// The width without margins, which OnInitDialog adds: for 5 participants 44 + 150 + 30 * 5 + 44 +
// 64 + 52 = 504.
int TableWidth(int n) {
    return PlaceWidth + NameWidth + CellWidth * n + PointsWidth + TieBreakWidth + WinsWidth;
}

// Text centred in a cell of the row at y.
void CentredText(ui::DrawContext& dc, int left, int width, int y, const std::string& text) {
    // The extent depends on the font selected at the moment, so OnPaint selects the font before it
    // draws a row.
    const ui::Size size = dc.TextExtent(text);
    dc.TextOut(left + (width - size.cx) / 2, y + (RowHeight - size.cy) / 2, text);
}

// Cells of one row from left to right: place, name, results, points, tie-break, wins.
void DrawRow(ui::DrawContext& dc, int y, const std::vector<std::string>& texts,
             const std::vector<const ui::Brush*>& resultBrushes) {
    int x = Left;
    // The number of brushes tells how many result columns there are, so it must match the result
    // texts. With 5 of them, columns 2 to 6 are results, 7 the points, 8 the tie-break and 9 the
    // wins.
    const int n = static_cast<int>(resultBrushes.size());
    for (int column = 0; column < static_cast<int>(texts.size()); ++column) {
        const int width = column == 0       ? PlaceWidth
                          : column == 1     ? NameWidth
                          : column < 2 + n  ? CellWidth
                          : column == 2 + n ? PointsWidth
                          : column == 3 + n ? TieBreakWidth
                                            : WinsWidth;
        const ui::Brush& fill =
            column >= 2 && column < 2 + n ? *resultBrushes[column - 2] : WhiteGame;
        dc.FillRect({x, y, x + width, y + RowHeight}, fill);
        // The frame reaches one pixel past the fill, so neighbouring cells overlap there and share
        // a border line instead of showing two side by side.
        dc.FrameRect({x, y, x + width + 1, y + RowHeight + 1}, LineBrush);
        if (column == 1)
            dc.TextOut(x + 5, y + (RowHeight - dc.TextExtent(texts[column]).cy) / 2, texts[column]);
        else
            CentredText(dc, x, width, y, texts[column]);
        x += width;
    }
}

}  // namespace

CCrosstableDlg::CCrosstableDlg() : CCrosstableDlg(TournamentName, CurrentTournamentResults()) {
    // The other constructor clears this flag, so it is set after the delegation. It only adds the
    // warning about the postponed game to the question in OnLButtonDown.
    inTournament_ = true;
}

CCrosstableDlg::CCrosstableDlg(std::string tournamentName, TournamentResults results)
    : Dialog(IDD_CROSSTABLE), name_(std::move(tournamentName)), results_(std::move(results)),
      inTournament_(false) {
    HandleCommand(IDC_CT_CLOSE, [this] { OnOK(); });
    HandleCommand(IDC_CT_PRINT, [this] {
        // The report is built anew for each command, so printing and saving carry the date of that
        // moment.
        const TournamentReport report = Report();
        ui::PrintHtmlPage(TournamentReportHtml(report), "Турнир " + report.name);
    });
    HandleCommand(IDC_CT_PDF, [this] { SaveReport(true); });
    HandleCommand(IDC_CT_HTML, [this] { SaveReport(false); });
    HandleCommand(IDC_CT_PGN, [this] { ExportTournamentPgn(name_, results_, this); });
}

// The report dated today.
TournamentReport CCrosstableDlg::Report() const {
    const ui::Date today = ui::Today();
    char date[16];
    // Day first, with leading zeros: 7 March 2025 gives "07.03.2025", which fits the buffer with
    // its terminator.
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", today.day, today.month, today.year);
    return {name_, date, results_, ReadTournamentTimeControl(name_)};
}

bool CCrosstableDlg::OnInitDialog() {
    // Painting and hit testing both read rows_, which is empty until this point; results_ stays in
    // the participants' own order.
    rows_ = MakeCrosstable(results_);
    SetTitle("Турнирная таблица \"" + name_ + "\"");
    const int n = static_cast<int>(rows_.size());
    const ui::Rect client = ClientRect();
    // The window widens for a large table but never gets narrower than the client area it started
    // with.
    const int width = std::max(client.Width(), 2 * Left + TableWidth(n));
    // The heading counts as one more row, and Left serves as the bottom margin: 5 participants
    // need 74 + 22 * 6 + 8 = 214 pixels.
    const int height = Top + RowHeight * (n + 1) + Left;
    const ui::Rect outer = WindowRect();
    // The difference between outer and client size is the frame and title; adding it turns the
    // wanted client size into a window size.
    MoveWindow(outer.left, outer.top, outer.Width() - client.Width() + width,
               outer.Height() - client.Height() + height);
    CenterWindow();
    return true;
}

void CCrosstableDlg::OnPaint(ui::DrawContext& dc) {
    const int n = static_cast<int>(rows_.size());
    dc.SetBackgroundOpaque(false);
    dc.SelectFont(HeadingFont);
    std::vector<std::string> heading = {"Место", "Участник"};
    for (int c = 1; c <= n; ++c) heading.push_back(std::to_string(c));
    heading.insert(heading.end(), {"Очки", "Бергер", "Победы"});
    DrawRow(dc, Top, heading, std::vector<const ui::Brush*>(n, &WhiteGame));

    dc.SelectFont(TableFont);
    for (int r = 0; r < n; ++r) {
        const CrosstableRow& row = rows_[r];
        std::vector<std::string> texts = {row.place, std::to_string(r + 1) + ". " + row.name};
        // The pointers refer to the constant brushes at the top, which outlive the painting.
        std::vector<const ui::Brush*> brushes;
        for (const CrosstableCell& cell : row.cells) {
            texts.push_back(CellText(cell));
            // The kind is decided first, so the colour of the pieces matters only for a game that
            // was played.
            brushes.push_back(cell.kind == CrosstableCell::Self       ? &OwnCell
                              : cell.kind == CrosstableCell::Unplayed ? &Unplayed
                              : cell.white                            ? &WhiteGame
                                                                      : &BlackGame);
        }
        texts.insert(texts.end(), {PointsText(row.halfPoints), TieBreakText(row.sonnebornBerger),
                                   std::to_string(row.wins)});
        DrawRow(dc, Top + RowHeight * (r + 1), texts, brushes);
    }
}

int CCrosstableDlg::GameAt(int x, int y) const {
    const int n = static_cast<int>(rows_.size());
    // The 1 taken off is the heading row. A click at (240, 150) gives row 76 / 22 - 1 = 2 and
    // column 38 / 30 = 1, the third row against the second.
    const int row = (y - Top) / RowHeight - 1;
    const int column = (x - CellsLeft) / CellWidth;
    // Integer division rounds toward zero, so a click just left of the cells would also give
    // column 0; the coordinates themselves are therefore compared. The upper bounds must hold
    // before rows_ is indexed.
    if (y < Top + RowHeight || x < CellsLeft || row >= n || column >= n) return 0;
    const CrosstableCell& cell = rows_[row].cells[column];
    return cell.kind == CrosstableCell::Played ? cell.gameNumber : 0;
}

void CCrosstableDlg::OnLButtonDown(int x, int y) {
    const int game = GameAt(x, y);
    if (game == 0) return;
    // Checked before the question, so the user is not asked to open a game whose files cannot be
    // read.
    if (!HasKeptGame(name_, game)) {
        ui::ShowMessage("Партия " + std::to_string(game) +
                            " не сохранена: ее сыграли до того, как программа стала хранить "
                            "партии турнира, или ее файлы удалены.",
                        "Просмотр партии", ui::Buttons::Ok, ui::Icon::Information, this);
        return;
    }
    if (ui::ShowMessage("Открыть партию " + std::to_string(game) + " для просмотра?" +
                            (inTournament_ ? "\nТекущая партия турнира будет отложена." : ""),
                        "Просмотр партии", ui::Buttons::OkCancel, ui::Icon::Question,
                        this) != ui::AnswerOk)
        return;
    GameToOpen = game;
    // Game numbers start at 1 and the schedule's vector at 0. Its white and black index
    // results_.names, not rows_, which is sorted by place.
    const ScheduledGame scheduled =
        ScheduleGames(static_cast<int>(results_.names.size()))[game - 1];
    PlayersToOpen = {results_.names[scheduled.white], results_.names[scheduled.black]};
    OnOK();
}

void CCrosstableDlg::SaveReport(bool asPdf) {
    const std::string extension = asPdf ? ".pdf" : ".html";
    const std::optional<std::string> path =
        ChooseReportFile(asPdf ? "Документы PDF(*.pdf)|*.pdf|" : "Страницы HTML(*.html)|*.html|",
                         extension, name_ + extension, this);
    if (!path) return;
    // Built only after a path is chosen, so cancelling the dialog costs no work.
    const TournamentReport report = Report();
    const std::string html = TournamentReportHtml(report);
    std::string error;
    bool saved;
    if (asPdf) {
        saved = ui::SaveHtmlPageAsPdf(html, "Турнир " + report.name, *path, error);
    } else {
        std::string failed;
        // ReplaceFiles names the file it could not write, while the PDF branch fills error itself;
        // both end in the one message below.
        saved = ReplaceFiles({{*path, html}}, failed);
        if (!saved) error = "Файл " + failed + " не удается записать.";
    }
    if (!saved) ui::ShowMessage(error, "Ошибка", ui::Buttons::Ok, ui::Icon::Error, this);
}
