// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game in progress as a sequence: the position it started from and every half-move made,
// found by taking the half-moves back one by one from their record lines on the engine's own
// state (which is put back afterwards). Works for every saved game, also those written before
// the program knew of set-up positions.
#include <string>
#include <vector>

#include "formats/ChessMove.h"
#include "formats/ChessPosition.h"
#include "formats/SavedPosition.h"

struct GameHistory {
    ChessPosition start;
    std::vector<ChessMove> moves;
    // positions[i] is the position before moves[i]; positions.back() the current one. The
    // clocks count from the start position's (GameStartClocks).
    std::vector<ChessPosition> positions;
};

// The history of the game on the board (engine state and StepRecords). A record line that does
// not read ends the history there: the game then starts at the position before it.
GameHistory ReadGameHistory();

// The history of a saved game as read from its files (position and record lines), worked out on
// the engine's own state and put back: the game on the board, its records and its move list stay
// as they are. The clocks start at 0 and 1, as for a loaded game.
GameHistory SavedGameHistory(const SavedPosition& position,
                             const std::vector<std::string>& records);

// Whether the history holds all the game's half-moves (steps of them), each legal in the
// position before it, from a start whose side not to move is not in check: a position or record
// lines that read but do not fit the board give positions no game reached, a king to be taken
// or a piece moved from an empty square.
bool IsWholeLegalGame(const GameHistory& history, int steps);
