// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/StripAtLast.h"

// Cuts a string in place at the last mark, dropping the mark itself.
void StripAtLast(std::string& text, char mark, KeepSide keep) {
    const auto at = text.rfind(mark);
    if (at == std::string::npos) return;
    text = keep == KeepSide::Left ? text.substr(0, at) : text.substr(at + 1);
}
