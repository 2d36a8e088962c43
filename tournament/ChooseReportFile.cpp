// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/ChooseReportFile.h"

#include <filesystem>

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

// Asks for a file to save to and returns its path, writing nothing itself, so the caller does the
// replacing.
std::optional<std::string> ChooseReportFile(const std::string& filter, const std::string& extension,
                                            const std::string& initialName, ui::Dialog* owner) {
    ui::FileDialogOptions options;
    options.filter = filter;
    options.defaultExtension = extension;
    options.initialName = initialName;
    options.owner = owner;
    const std::optional<std::string> path = ui::ChooseFileToSave(options);
    if (!path) return std::nullopt;
    // With an error code the check does not throw; a path that cannot be examined counts as
    // absent, and no question is asked.
    std::error_code ec;
    if (std::filesystem::exists(*path, ec) &&
        ui::ShowMessage("Файл " + *path + " уже существует.\nЗаменить его?", "Сохранение",
                        ui::Buttons::YesNo, ui::Icon::Question, owner) != ui::AnswerYes)
        return std::nullopt;
    return path;
}
