// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's clipboard, for plain text.
#include <string>

namespace ui {

void SetClipboardText(const std::string& utf8);
// The clipboard's text, "" when it holds none.
std::string ClipboardText();

}  // namespace ui
