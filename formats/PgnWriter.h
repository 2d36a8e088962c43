// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes games in the PGN export format: the seven standard tags first and in their order
// (Event, Site, Date, Round, White, Black, Result; "?" or "????.??.??" where a game has none),
// then its other tags, a blank line, the moves with their numbers in lines of at most 79
// characters, the result, a blank line. UTF-8, LF line ends. A game that starts from a set-up
// position (a FEN tag) is numbered from that position's move number and side to move.
#include <string>

#include "formats/PgnGame.h"

std::string WritePgn(const PgnGame& game);
