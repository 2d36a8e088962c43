// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/TournamentMode.h"

#include "files/LoadGameFiles.h"
#include "game/ComputerMove.h"
#include "game/GameState.h"
#include "files/GameFileCommands.h"
#include "game/NewGame.h"
#include "platform/FileDialog.h"
#include "tournament/CCrosstableDlg.h"
#include "tournament/CNewTournamentDlg.h"
#include "tournament/CTournamentInfoDlg.h"
#include "tournament/KeptGames.h"
#include "tournament/TournamentFile.h"
#include "tournament/TournamentNameRules.h"
#include "tournament/TournamentPgn.h"
#include "tournament/TournamentStandings.h"
#include "tournament/TournamentState.h"
#include "window/MainWindow.h"

void ContinueTournament() {
    if (!ReadTournamentFile()) {
        GameMode = GameModeOrdinary;
    } else if (Tournament.TournamentFinished == 1) {
        CTournamentInfoDlg info;
        info.RunModal();
        GameMode = GameModeOrdinary;
    }
    UpdateCaption();
}

void PostponeTournament() {
    if (!PostponedGameNameFits()) return;
    Tournament.ScheduleDistance = static_cast<int16_t>(LoadedScheduleDistance);
    Tournament.ScheduleIndex = static_cast<int16_t>(LoadedScheduleIndex);
    GameMode = GameModeOrdinary;
    Tournament.LastGameRecorded = 0;
    WriteTournamentFile(true, nullptr);
    ResetGame();
}

void NewTournamentAction() {
    CNewTournamentDlg dialog;
    dialog.RunModal();
    if (dialog.StartNow) {
        GameMode = GameModeTournament;
        ResetGame();
    }
}

namespace {

struct ChosenTournament {
    std::string name;
    TournamentFileContent content;
};

// The tournament file the user picks, read; nothing when the user cancels or the file cannot be
// read (the reading has told the user why). Only the file's own name counts: the tournament is
// read from the working folder.
std::optional<ChosenTournament> ChooseTournament() {
    ui::FileDialogOptions options;
    options.filter = "Турниры игры Chess(*.cht)|*.cht|";
    options.defaultExtension = ".cht";
    options.initialName = TournamentName;
    const std::optional<std::string> path = ui::ChooseFileToOpen(options);
    if (!path) return std::nullopt;
    ChosenTournament chosen{TournamentNameOfFile(*path), {}};
    if (!ReadTournamentContent(chosen.name, chosen.content)) return std::nullopt;
    return chosen;
}

}  // namespace

void LoadTournamentAction() {
    const std::optional<ChosenTournament> chosen = ChooseTournament();
    if (!chosen) return;
    TournamentName = chosen->name;
    GameMode = GameModeTournament;
    ResetGame();
}

void ShowTournamentTable() {
    CTournamentInfoDlg info;
    info.RunModal();
}

void ExportTournamentCommand() {
    if (GameMode == GameModeTournament)
        return ExportTournamentPgn(TournamentName, CurrentTournamentResults(), MainWnd);
    if (GameMode != GameModeOrdinary) return;
    const std::optional<ChosenTournament> chosen = ChooseTournament();
    if (!chosen) return;
    ExportTournamentPgn(chosen->name, ResultsInFile(chosen->content), MainWnd);
}

namespace {

// The crosstable of a tournament file the user picks; a kept game picked there replaces the
// game on the board once the user has had the chance to save it.
void ShowCrosstableOfFile() {
    const std::optional<ChosenTournament> chosen = ChooseTournament();
    if (!chosen) return;
    CCrosstableDlg crosstable(chosen->name, ResultsInFile(chosen->content));
    crosstable.RunModal();
    if (crosstable.GameToOpen == 0) return;
    const ComputerQuestion open = StopComputerThinking();
    if (!OfferToSaveGame() ||
        !LoadGameFiles(KeptGameBase(chosen->name, crosstable.GameToOpen) + ".chp",
                       crosstable.PlayersToOpen))
        AskAgain(open);
}

}  // namespace

void ShowCrosstable() {
    if (GameMode == GameModeOrdinary) return ShowCrosstableOfFile();
    if (GameMode != GameModeTournament) return;
    CCrosstableDlg crosstable;
    crosstable.RunModal();
    if (crosstable.GameToOpen == 0) return;
    const std::string tournament = TournamentName;
    PostponeTournament();
    if (LoadGameFiles(KeptGameBase(tournament, crosstable.GameToOpen) + ".chp",
                      crosstable.PlayersToOpen))
        return;
    // The game's files were refused with a message: back to the tournament.
    TournamentName = tournament;
    GameMode = GameModeTournament;
    ResetGame();
}
