// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/TournamentPgn.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>

#include "files/LoadGameFiles.h"
#include "files/ReplaceFiles.h"
#include "formats/PgnGame.h"
#include "formats/PgnWriter.h"
#include "formats/TimeControl.h"
#include "game/GameHistory.h"
#include "game/HistoryPgn.h"
#include "platform/MessageBox.h"
#include "tournament/ChooseReportFile.h"
#include "tournament/KeptGames.h"

namespace {

const char* const Title = "Экспорт турнира";

// The game's result from White's side as the tournament's results hold it.
std::string ResultToken(const TournamentResults& results, const ScheduledGame& game) {
    // The table is stored row by row, so White's score against Black lies at n * white + black;
    // with four players, White 1 and Black 3 give cell 7. Every value other than 2 and 1 reads as
    // a loss, so this may be asked for played games only; KeptGamesAsPgn stops before the first
    // unplayed one.
    const int n = static_cast<int>(results.names.size());
    switch (results.results[n * game.white + game.black]) {
    case 2: return "1-0";
    case 1: return "1/2-1/2";
    default: return "0-1";
    }
}

// The local day a file was last written, "YYYY.MM.DD", or the unknown date.
std::string DayWritten(const std::string& path) {
    const char* const unknown = "????.??.??";
    std::error_code ec;
    // The error_code overload reports a missing file without throwing. KeptGamesAsPgn needs that,
    // because it asks for the date before it checks that the game was kept.
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, ec);
    if (ec) return unknown;
    // File times count on a clock of their own, so they are converted to system time before they
    // can become a time_t.
    const std::time_t time =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::tm local{};
    if (!localtime_r(&time, &local)) return unknown;
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0: 126, 11 and 18 give "2026.12.18".
    std::snprintf(text, sizeof text, "%04d.%02d.%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return text;
}

// The moves of a kept game into game, or why not.
std::optional<std::string> AddMoves(const std::string& base, PgnGame& game) {
    std::string refusal;
    // The refusal is returned before game is touched.
    const std::optional<LoadedGame> kept = ReadGameFiles(base + ".chp", refusal);
    if (!kept) return refusal;
    const PgnGame moves = HistoryAsPgn(SavedGameHistory(kept->position, kept->records));
    if (kept->extras && kept->extras->control.On())
        game.SetTag("TimeControl", PgnTimeControl(kept->extras->control));
    // Tags and moves are taken over but moves.result is not, so game.result stays the one from the
    // tournament's table.
    for (const auto& [name, value] : moves.tags) game.SetTag(name, value);
    game.moves = moves.moves;
    // An empty return means success here; a value is the reason for refusal.
    return std::nullopt;
}

}  // namespace

TournamentPgn KeptGamesAsPgn(const std::string& tournamentName, const TournamentResults& results) {
    TournamentPgn pgn;
    for (const ScheduledGame& scheduled : ScheduleGames(static_cast<int>(results.names.size()))) {
        // Stopping here, instead of skipping, relies on the schedule being listed in ascending
        // game number. With gamesPlayed at 7, games 1 to 7 are looked at.
        if (scheduled.number > results.gamesPlayed) break;
        const std::string base = KeptGameBase(tournamentName, scheduled.number);
        PgnGame game;
        game.SetTag("Event", tournamentName);
        game.SetTag("Site", "?");
        game.SetTag("Date", DayWritten(base + ".chp"));
        game.SetTag("Round", std::to_string(scheduled.number));
        game.SetTag("White", results.names[scheduled.white]);
        game.SetTag("Black", results.names[scheduled.black]);
        game.result = ResultToken(results, scheduled);
        game.SetTag("Result", game.result);
        const std::string name = PgnGameName(game, scheduled.number);
        // Checked before reading, so that a game without files gets its own explanation. Either
        // way a played game ends up in pgn.text or in pgn.skipped, and one bad game does not stop
        // the rest.
        if (!HasKeptGame(tournamentName, scheduled.number)) {
            pgn.skipped.push_back(name + ": файлы партии не сохранены в папке " + tournamentName +
                                  ".");
        } else if (const std::optional<std::string> refusal = AddMoves(base, game)) {
            pgn.skipped.push_back(name + ": " + *refusal);
        } else {
            pgn.text += WritePgn(game);
            ++pgn.games;
        }
    }
    return pgn;
}

void ExportTournamentPgn(const std::string& tournamentName, const TournamentResults& results,
                         ui::Dialog* owner) {
    const TournamentPgn pgn = KeptGamesAsPgn(tournamentName, results);
    std::string skipped;
    for (const std::string& line : pgn.skipped) skipped += "\n" + line;
    // With nothing to write, the user is not asked for a file; the reasons for skipped games go
    // into this message instead.
    if (pgn.games == 0) {
        ui::ShowMessage("В турнире \"" + tournamentName +
                            "\" нет сохраненных сыгранных партий: экспортировать нечего." + skipped,
                        Title, ui::Buttons::Ok, ui::Icon::Information, owner);
        return;
    }
    const std::optional<std::string> path =
        ChooseReportFile("Партии PGN (*.pgn)|*.pgn|", ".pgn", tournamentName + ".pgn", owner);
    // Cancelling the choice of file ends the export without a message.
    if (!path) return;
    std::string failed;
    if (!ReplaceFiles({{*path, pgn.text}}, failed)) {
        ui::ShowMessage("Файл " + failed + " не удается записать. Турнир не экспортирован.",
                        "Ошибка", ui::Buttons::Ok, ui::Icon::Error, owner);
        return;
    }
    // An export that left nothing out ends silently; only skipped games are worth a message after
    // a successful write.
    if (!pgn.skipped.empty())
        ui::ShowMessage("В файл " + *path + " записано партий: " + std::to_string(pgn.games) +
                            ".\nПропущены сыгранные партии:" + skipped,
                        Title, ui::Buttons::Ok, ui::Icon::Warning, owner);
}
