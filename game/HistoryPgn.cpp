// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HistoryPgn.h"

#include <cstddef>

#include "formats/Fen.h"
#include "formats/LegalMoves.h"
#include "formats/San.h"

PgnGame HistoryAsPgn(const GameHistory& history) {
    PgnGame game;
    // Also the initial position at another move number, which only the FEN tag carries.
    if (history.start != StandardStartPosition()) {
        game.SetTag("SetUp", "1");
        game.SetTag("FEN", WriteFen(history.start));
    }
    for (size_t i = 0; i < history.moves.size(); ++i)
        game.moves.push_back(WriteSan(history.positions[i], history.moves[i],
                                      PositionStatus(history.positions[i + 1])));
    return game;
}
