// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Open and save file dialogs.

#include <optional>
#include <string>

namespace ui {

class Dialog;

struct FileDialogOptions {
    // Pairs of description and pattern separated by "|": "Позиции игры Chess(*.chp)|*.chp|".
    std::string filter;
    std::string defaultExtension;  // ".chp": added to a typed name without an extension
    std::string initialName;       // file name shown at the start (may contain a folder)
    std::string initialFolder;     // empty: the working folder
    Dialog* owner = nullptr;
};

// The chosen file's path (UTF-8), or nothing when the user cancelled. Neither dialog changes
// the working folder; the save dialog asks nothing about existing files (the caller does).
std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options);
std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options);

}  // namespace ui
