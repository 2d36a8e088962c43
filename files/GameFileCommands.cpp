// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GameFileCommands.h"

#include <filesystem>

#include "engine/kestrune.h"
#include "files/GameFileSet.h"
#include "files/LoadGameFiles.h"
#include "files/SaveGameFiles.h"
#include "game/GameState.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "res/Strings.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "window/MainWindow.h"

namespace {

// Runs the dialogs and questions around saving and loading a game. SaveGameCommand settles the
// path before SaveGameFiles writes anything, and OfferToSaveGame joins AskToSaveGame and
// SaveGameCommand into one answer: whether the caller may go on. Both file dialogs share these
// options and start from the current game's name.
ui::FileDialogOptions GameFileDialog() {
    ui::FileDialogOptions options;
    options.filter = res::String(IDS_GAME_FILTER);
    options.defaultExtension = ".chp";
    options.initialName = GameFileNames[0];
    return options;
}

// A save over this path replaces a game: the file itself, or the position file of its name.
bool HoldsAGame(const std::string& path) {
    // With an error code a failed look at the disk does not throw. For "dir/game" the second test
    // looks for "dir/game.chp".
    std::error_code error;
    return std::filesystem::exists(path, error) ||
           std::filesystem::exists(GameBaseName(path) + kGameFileExtensions[0], error);
}

}  // namespace

bool SaveGameCommand() {
    for (;;) {
        const std::optional<std::string> path = ui::ChooseFileToSave(GameFileDialog());
        if (!path) return false;
        if (Opt[AskOverwriteGame] != 0 && HoldsAGame(*path)) {
            const ui::Answer answer =
                ui::ShowMessage("Партия с таким именем уже существует. Перезаписать?", "Внимание",
                                ui::Buttons::YesNoCancel, ui::Icon::Question, MainWnd);
            // No refuses only this name, so the file dialog opens again; any answer but Yes and No
            // gives up the save.
            if (answer == ui::AnswerNo) continue;
            if (answer != ui::AnswerYes) return false;
        }
        return SaveGameFiles(*path);
    }
}

ui::Answer AskToSaveGame() {
    // Unsaved is judged by the number of half-moves alone: it must equal the number at the last
    // save or load.
    if (SavedSteps == How_Many_Steps) return ui::AnswerNo;
    return ui::ShowMessage("Позиция на доске не сохранена.Сохранить позицию?", "Внимание!",
                           GameMode == GameModeTournament ? ui::Buttons::YesNo
                                                          : ui::Buttons::YesNoCancel,
                           ui::Icon::Question, MainWnd);
}

// Only Cancel in the question holds the caller back; closing the file dialog that follows a Yes
// does not.
bool OfferToSaveGame() {
    const ui::Answer answer = AskToSaveGame();
    if (answer == ui::AnswerCancel) return false;
    if (answer == ui::AnswerYes) SaveGameCommand();  // whatever its outcome
    return true;
}

// A cancelled dialog leaves the game on the board as it is. The result of the load is not needed,
// since LoadGameFiles shows its own refusal.
void LoadGameDialog() {
    if (const std::optional<std::string> path = ui::ChooseFileToOpen(GameFileDialog()))
        LoadGameFiles(*path);
}
