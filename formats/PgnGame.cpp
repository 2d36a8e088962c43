// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PgnGame.h"

// Finds and sets tags by an exact, case-sensitive search in file order, and names a game from its
// player tags. A missing tag and an empty one both read as "".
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
    // Reached only when the name is new, so SetTag adds no duplicates.
    tags.emplace_back(name, value);
}

std::string PgnGameName(const PgnGame& game, int number) {
    std::string name = "Партия " + std::to_string(number);
    const std::string white = game.Tag("White"), black = game.Tag("Black");
    if (!white.empty() || !black.empty())
        name += " (" + (white.empty() ? "?" : white) + " - " + (black.empty() ? "?" : black) + ")";
    return name;
}
