// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeCommands.h"

#include <cstdio>
#include <filesystem>

#include "engine/kestrune.h"
#include "exchange/CPgnGameListDlg.h"
#include "exchange/CPositionSetupDlg.h"
#include "exchange/GameToPgn.h"
#include "exchange/PgnFile.h"
#include "exchange/ReplayPgnGame.h"
#include "files/GameFileSet.h"
#include "files/LoadGameFiles.h"
#include "files/ReplaceFiles.h"
#include "formats/Fen.h"
#include "formats/PgnReader.h"
#include "formats/PgnWriter.h"
#include "game/GameEnd.h"
#include "game/GameHistory.h"
#include "game/GameState.h"
#include "files/GameFileCommands.h"
#include "game/NewGame.h"
#include "platform/Clipboard.h"
#include "platform/FileDialog.h"
#include "platform/LocalDate.h"
#include "platform/MessageBox.h"
#include "res/resource.h"
#include "window/MainWindow.h"

namespace {

// Runs import, paste and set-up in one order: the new game or position is read and checked, the
// user is asked about saving the game on the board, that game is replaced, and BeginGame takes
// over. Refused input, a cancelled dialog or a declined save question ends the command before the
// board is replaced, and refusals are shown through Notice. Export and copying only read the
// current game, so only the tutorial shuts them out, while the menu commands that replace the
// board need the ordinary mode.
constexpr const char* kPgnFilter = "Партии PGN (*.pgn)|*.pgn|";

void Notice(const std::string& text) {
    ui::ShowMessage(text, "Внимание!", ui::Buttons::Ok, ui::Icon::Warning, MainWnd);
}

std::string Today() {
    // PGN dates have the form YYYY.MM.DD, so the zero padding matters: month 5 is written "05".
    // The ten characters and the closing zero fit the buffer.
    const ui::Date today = ui::Today();
    char text[16];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d", today.year, today.month, today.day);
    return text;
}

// A game that begins in a position the rules end (mate, stalemate, a dead one) ends at once with
// its summary; any other begins with the colour choice.
void BeginGame() {
    if (!CheckGameEnd()) ChooseSidesOfNewGame();
}

// Imports and shows the game, or says why not with the board as it was. The question of
// saving the game on the board comes only for a game that can be imported.
void Replay(const PgnGame& game, int number) {
    std::string refusal;
    if (!CheckPgnGame(game, number, refusal)) return Notice(refusal);
    if (!OfferToSaveGame()) return;
    // This second run can still fail, and it then puts the earlier game back, so the board is
    // redrawn before the result is looked at.
    const bool replayed = ReplayPgnGame(game, number, refusal);
    DrawBoard();
    if (!replayed) return Notice(refusal);
    BeginGame();
}

}  // namespace

void ExportPgnCommand() {
    if (GameMode == GameModeTutorial) return;
    ui::FileDialogOptions options;
    options.filter = kPgnFilter;
    options.defaultExtension = ".pgn";
    options.initialName = GameBaseName(GameFileNames[0]) + ".pgn";
    const std::optional<std::string> path = ui::ChooseFileToSave(options);
    if (!path) return;
    std::string failed;
    // The list holds a single pair of path and content. On failure the name for the message comes
    // back in failed.
    if (!ReplaceFiles({{*path, WritePgn(CurrentGameAsPgn(Today()))}}, failed))
        Notice("Файл " + failed + " не удается записать. Партия не экспортирована.");
}

void ImportPgnFile(const std::string& path) {
    const std::optional<std::string> bytes = ReadPgnFile(path);
    if (!bytes) return Notice("Файл " + path + " не существует, не читается или слишком велик.");
    const std::vector<PgnGame> games = ReadPgn(*bytes);
    if (games.empty()) return Notice("В файле " + path + " нет ни одной партии.");
    // An index into games, so a file with one game needs no dialog. Replay gets it plus one,
    // because messages count from 1: index 2 is reported as game 3.
    int chosen = 0;
    if (games.size() > 1) {
        CPgnGameListDlg list(games);
        if (list.RunModal() != IDOK) return;
        chosen = list.Chosen;
    }
    Replay(games[chosen], chosen + 1);
}

void ImportPgnCommand() {
    if (GameMode != GameModeOrdinary) return;
    ui::FileDialogOptions options;
    options.filter = kPgnFilter;
    options.defaultExtension = ".pgn";
    if (const std::optional<std::string> path = ui::ChooseFileToOpen(options)) ImportPgnFile(*path);
}

void CopyFenCommand() {
    if (GameMode == GameModeTutorial) return;
    ui::SetClipboardText(WriteFen(ReadGameHistory().positions.back()));
}

void PasteFenCommand() {
    if (GameMode != GameModeOrdinary) return;
    // The clipboard is read and checked before the save question, so a bad FEN costs the user no
    // answer about the current game.
    const FenReading reading = ReadFen(ui::ClipboardText());
    if (!reading.position) return Notice(reading.error);
    if (!OfferToSaveGame()) return;
    StartGameFrom(*reading.position);
    BeginGame();
}

void SetUpPositionCommand() {
    if (GameMode != GameModeOrdinary) return;
    CPositionSetupDlg setup(ReadGameHistory().positions.back());
    // The order of the two tests matters: a cancelled dialog ends the command without the save
    // question.
    if (setup.RunModal() != IDOK || !OfferToSaveGame()) return;
    StartGameFrom(setup.Result);
    BeginGame();
}

void OpenFileAtStart(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes outside ASCII can be. "Game.PGN" gives ".pgn" here, while "game.pgn.bak" gives
    // ".bak" and is loaded as a game file.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".pgn")
        ImportPgnFile(path);
    else
        LoadGameFiles(path);
}
