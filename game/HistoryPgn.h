// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game's history as the moves of a PGN game.

#include "formats/PgnGame.h"
#include "game/GameHistory.h"

// The moves of a history in SAN, with their check and mate marks, as a PGN game with the SetUp
// and FEN tags when it does not start from the initial position with the clocks of a new game;
// no other tags.
PgnGame HistoryAsPgn(const GameHistory& history);
