// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game on the board as a PGN game.
#include <string>

#include "formats/PgnGame.h"
#include "game/HistoryPgn.h"

// The game on the board: its history, and the tags from what the program knows: the
// tournament's name, round and participants in a tournament game, "Tavlorex, уровень N" (or
// the name of the external engine that plays) for the computer's side, the date given
// ("YYYY.MM.DD", or "" for none), the result when the game has ended (on time and by a rule
// too), the time control when the game has a clock.
PgnGame CurrentGameAsPgn(const std::string& date);
