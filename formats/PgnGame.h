// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game of a PGN file: its tags and the moves of its main line as written.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct PgnGame {
    std::vector<std::pair<std::string, std::string>> tags;  // in the order of the file
    std::vector<std::string> moves;                         // main line, move texts as written
    std::string result = "*";                               // "1-0", "0-1", "1/2-1/2" or "*"
    int line = 1;  // the line of the file the game starts on

    // The value of a tag, "" when the game has none.
    std::string Tag(std::string_view name) const;
    // Sets a tag, replacing a value it had.
    void SetTag(const std::string& name, const std::string& value);
};

// "Партия 3 (Морфи - Изуар)": how messages name a game of a PGN file.
std::string PgnGameName(const PgnGame& game, int number);
