// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PgnGame.h"

// Finds tags by a linear, case-sensitive search; SetTag overwrites a match in place, so the tag
// order survives, and appends new names.
std::string PgnGame::Tag(std::string_view name) const {
    for (const auto& [tag, value] : tags)
        if (tag == name) return value;
    return "";
}

void PgnGame::SetTag(const std::string& name, const std::string& value) {
    for (auto& [tag, old] : tags)
        if (tag == name) {
            old = value;
            return;
        }
    tags.emplace_back(name, value);
}
