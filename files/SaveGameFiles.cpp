// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SaveGameFiles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "engine/kestrune.h"
#include "files/GameExtrasFile.h"
#include "files/GameFileSet.h"
#include "files/ReplaceFiles.h"
#include "formats/Cp1251.h"
#include "formats/PositionFile.h"
#include "game/GameState.h"
#include "game/MoveList.h"
#include "game/MoveNumbers.h"
#include "platform/MessageBox.h"
#include "window/MainWindow.h"

namespace {

// The set's contents: the position, the record line of every half-move, one notation line (in
// code page 1251) per full move, and beside them the clock and the game's end.
std::vector<FileContent> GameFiles(const std::array<std::string, 3>& names) {
    std::string records, notation;
    const int steps = std::min<int>(How_Many_Steps, static_cast<int>(StepRecords.size()));
    for (int i = 0; i < steps; ++i) {
        // A move whose entry a take-back removed (it held only Black's half-move) gets an empty
        // line, so that the file keeps one line per move.
        const int entry = EntryOfStep(i);
        if (OpensEntry(i))
            notation +=
                (entry < MoveListCount() ? cp1251::FromUtf8(MoveListEntry(entry)) : "") + "\n";
        records += StepRecords[i];
    }
    const std::string position = FormatPositionFile(CapturePosition());
    // The position file goes last: its half-move count says how much of the others a load reads.
    return {{names[1], records},
            {names[2], notation},
            GameExtrasFile(GameBaseName(names[0]), position, records),
            {names[0], position}};
}

}  // namespace

bool SaveGameFiles(const std::string& path) {
    const std::string base = GameBaseName(path);
    std::array<std::string, 3> names;
    for (int i = 0; i < 3; ++i) names[i] = base + kGameFileExtensions[i];
    const std::vector<FileContent> files = GameFiles(names);
    std::error_code error;
    const bool replacing = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return std::filesystem::exists(name, error);
    });
    for (std::string failed; !ReplaceFiles(files, failed);) {
        const ui::Answer answer =
            ui::ShowMessage("Файл " + failed + " не удается записать.", "Ошибка открытия файла",
                            ui::Buttons::RetryCancel, ui::Icon::Error, MainWnd);
        if (answer != ui::AnswerRetry) {
            ui::ShowMessage(replacing ? "Позиция не сохранена: прежние файлы партии остались без "
                                        "изменений."
                                      : "Позиция не сохранена.",
                            "Внимание!", ui::Buttons::Ok, ui::Icon::Warning, MainWnd);
            return false;
        }
    }
    GameFileNames = names;
    SavedSteps = How_Many_Steps;
    if (MainWnd) UpdateCaption();
    return true;
}

bool WriteGameCopy(const std::string& base) {
    std::array<std::string, 3> names;
    for (int i = 0; i < 3; ++i) names[i] = base + kGameFileExtensions[i];
    std::string failed;
    return ReplaceFiles(GameFiles(names), failed);
}

bool SaveGameUnderItsName() { return SaveGameFiles(GameFileNames[0]); }
