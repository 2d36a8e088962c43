// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform layer: the manual in the desktop's viewer.

#include <string>

namespace ui::detail {

// Opens the manual's index file at the topic (0: at its start) in the desktop's viewer, as a
// child process; when the file is missing or no viewer starts, says so in Russian with the
// file's path.
void OpenManual(const std::string& indexPath, int topicId);

}  // namespace ui::detail
