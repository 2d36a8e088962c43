// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A half-move in words for screen readers: "конь g8 на f6", "пешка e5 берёт d6 на проходе",
// "короткая рокировка", "пешка e7 на e8, превращение в ферзя, шах".
#include <string>

#include "game/ExecuteMove.h"

// `move` as ExecuteMove made it; pieceOnTarget is the code on its target square afterwards.
std::string SpokenMove(const PlayedMove& move, int pieceOnTarget);
