// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HistoryPgn.h"

#include <cstddef>

#include "formats/Fen.h"
#include "formats/LegalMoves.h"
#include "formats/San.h"

namespace {

// Whether two positions are the same but for their clocks.
bool SamePlace(ChessPosition a, const ChessPosition& b) {
    a.halfMoveClock = b.halfMoveClock;
    a.fullMoveNumber = b.fullMoveNumber;
    return a == b;
}

}  // namespace

PgnGame HistoryAsPgn(const GameHistory& history) {
    PgnGame game;
    if (!SamePlace(history.start, StandardStartPosition())) {
        game.SetTag("SetUp", "1");
        game.SetTag("FEN", WriteFen(history.start));
    }
    for (size_t i = 0; i < history.moves.size(); ++i)
        game.moves.push_back(WriteSan(history.positions[i], history.moves[i],
                                      PositionStatus(history.positions[i + 1])));
    return game;
}
