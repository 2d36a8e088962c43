// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moves in long algebraic notation, as chess programs exchange them: start and target square,
// and the piece a pawn becomes in lower case ("e2e4", "e1g1", "e7e8q").
#include <optional>
#include <string>
#include <string_view>

#include "formats/ChessMove.h"
#include "formats/ChessPosition.h"

std::string LongAlgebraic(const ChessMove& move);

// The legal move of the position that `word` names exactly, if any: a promotion must name its
// piece, any other move must not.
std::optional<ChessMove> ReadLongAlgebraic(const ChessPosition& position, std::string_view word);
