// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three lines of the game summary, from the state as it stands when the game has ended.
#include <string>

struct GameResultText {
    std::string heading;  // "Участники:"
    std::string players;  // "Белые - <name> , черные - <name>"
    std::string outcome;  // "<side> <event> на <move> ходу."
};

// Uses Check (2..5) or GameEndCause, BlackOrWhite, How_Many_Steps, Computer, BW, GameMode, the
// known players and in a tournament game the names of the current pair.
GameResultText MakeGameResultText();
