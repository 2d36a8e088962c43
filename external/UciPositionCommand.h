// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "position" line that tells a UCI engine where a game stands: "position startpos" for a
// game from the initial position, else "position fen ...", then "moves" and the half-moves made.
#include <string>
#include <vector>

#include "formats/ChessMove.h"
#include "formats/ChessPosition.h"

std::string UciPositionCommand(const ChessPosition& start, const std::vector<ChessMove>& moves);
