// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/TournamentReport.h"

namespace {

// Text made safe for an HTML page.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Going byte by byte is sound for UTF-8, since the bytes of a multibyte character never
        // equal these ASCII signs. One pass also keeps the added "&" from being escaped again:
        // "A&B" becomes "A&amp;B". The apostrophe is left alone, so the result suits element text
        // and double-quoted attributes, not single-quoted ones.
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Kept to what both browsers and the print engine draw the same way.
const char* const Style =
    "body { font-family: 'Liberation Sans', sans-serif; font-size: 10pt; }\n"
    "h1 { font-size: 16pt; margin-bottom: 2pt; }\n"
    "h2 { font-size: 12pt; margin-top: 14pt; }\n"
    "table { border-collapse: collapse; }\n"
    "th, td { border: 1px solid #606060; padding: 2px 5px; text-align: center; }\n"
    "td.name { text-align: left; }\n"
    "td.self { background-color: #707070; }\n"
    "td.unplayed { background-color: #e4e4e4; }\n"
    "td.black { background-color: #c8c8c8; }\n";

// The columns are headed 1, 2, 3 and so on instead of by name, and each row shows the same number
// before its participant, so column 3 means the opponent in row 3. This holds as long as the cells
// of a row follow the order of the rows.
std::string CrosstableTable(const std::vector<CrosstableRow>& rows) {
    std::string html = "<table>\n<tr><th>Место</th><th>Участник</th>";
    for (std::size_t c = 0; c < rows.size(); ++c) html += "<th>" + std::to_string(c + 1) + "</th>";
    html += "<th>Очки</th><th>Коэфф. Бергера</th><th>Победы</th></tr>\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const CrosstableRow& row = rows[r];
        html += "<tr><td>" + Escaped(row.place) + "</td><td class=\"name\">" +
                std::to_string(r + 1) + ". " + Escaped(row.name) + "</td>";
        for (const CrosstableCell& cell : row.cells) {
            // Self and Unplayed cells stay empty and differ by shade alone. A played cell shows
            // its text, on grey when the row's participant had Black; the legend in
            // TournamentReportHtml explains these shades, so the two change together.
            if (cell.kind == CrosstableCell::Self)
                html += "<td class=\"self\"></td>";
            else if (cell.kind == CrosstableCell::Unplayed)
                html += "<td class=\"unplayed\"></td>";
            else
                html += std::string("<td") + (cell.white ? ">" : " class=\"black\">") +
                        CellText(cell) + "</td>";
        }
        html += "<td>" + PointsText(row.halfPoints) + "</td><td>" +
                TieBreakText(row.sonnebornBerger) + "</td><td>" + std::to_string(row.wins) +
                "</td></tr>\n";
    }
    return html + "</table>\n";
}

std::string ScheduleTable(const TournamentResults& results) {
    std::string html =
        "<table>\n<tr><th>Партия</th><th>Белые</th><th>Черные</th><th>Результат</th></tr>\n";
    // The whole schedule is listed, not just the played part; a game still to come gets an empty
    // result cell from ScheduledGameResult.
    for (const ScheduledGame& game : ScheduleGames(static_cast<int>(results.names.size())))
        html += "<tr><td>" + std::to_string(game.number) + "</td><td class=\"name\">" +
                Escaped(results.names[game.white]) + "</td><td class=\"name\">" +
                Escaped(results.names[game.black]) + "</td><td>" +
                ScheduledGameResult(results, game) + "</td></tr>\n";
    return html + "</table>\n";
}

}  // namespace

std::string ScheduledGameResult(const TournamentResults& results, const ScheduledGame& game) {
    // This test has to come before the table is read, because the default below would show a game
    // not yet played as a win for Black.
    if (game.number > results.gamesPlayed) return "";
    const int n = static_cast<int>(results.names.size());
    switch (results.results[n * game.white + game.black]) {
    // These strings are for display, with en dashes and the half sign. PGN needs plain ASCII
    // results, which is why ResultToken in the export has its own.
    case 2: return "1–0";
    case 1: return "½–½";
    default: return "0–1";
    }
}

std::string TournamentReportHtml(const TournamentReport& report) {
    // The title is escaped once here and then used both in the head and in the h1, so it must not
    // be escaped again below.
    const std::string title = "Турнир «" + Escaped(report.name) + "»";
    // The leading space joins the clock to the sentence before it; without a time control nothing
    // is added.
    const std::string clock =
        report.control.On() ? " Контроль времени: " + TimeControlText(report.control) + "." : "";
    // The charset has to be declared because the page carries Cyrillic text as UTF-8 bytes.
    return "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           title + "</title>\n<style>\n" + Style + "</style>\n</head>\n<body>\n<h1>" + title +
           "</h1>\n<p>" + Escaped(report.date) +
           ". Сыграно партий: " + std::to_string(report.results.gamesPlayed) + " из " +
           std::to_string(ScheduleGames(static_cast<int>(report.results.names.size())).size()) +
           "." + clock + "</p>\n<h2>Турнирная таблица</h2>\n" +
           CrosstableTable(MakeCrosstable(report.results)) +
           "<p>В клетке — результат участника строки против участника столбца; серым — партии "
           "черными, пустые клетки — партии, еще не сыгранные. При равенстве очков выше "
           "участник с большим коэффициентом Бергера, затем с большим числом побед.</p>\n"
           "<h2>Расписание</h2>\n" +
           ScheduleTable(report.results) + "</body>\n</html>\n";
}
