// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bringing a PGN game onto the board.
#include <string>

#include "formats/PgnGame.h"

// Starts a game from the PGN game's start position (its FEN tag, or the initial position) and
// makes its moves one by one through the program's own move execution, so that the record, the
// move list, taking back and saving work as for a game played by clicks. `number` is the
// game's place in its file (1-based), for the message. A FEN that cannot be played from, more
// half-moves than the settings allow, or a move that is not legal or not clear in its position
// leaves the game on the board as it was, and `refusal` says why: the game, the move number and
// the move as written.
bool ReplayPgnGame(const PgnGame& game, int number, std::string& refusal);

// Whether ReplayPgnGame would bring the game onto the board, without changing anything.
bool CheckPgnGame(const PgnGame& game, int number, std::string& refusal);
