// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file a page or the games of a tournament are saved to.

#include <optional>
#include <string>

namespace ui {
class Dialog;
}

// The save dialog with the filter, extension and initial name given, then for a file that
// exists the question whether to replace it; nothing when the user cancels or declines.
std::optional<std::string> ChooseReportFile(const std::string& filter, const std::string& extension,
                                            const std::string& initialName, ui::Dialog* owner);
