// SPDX-License-Identifier: GPL-3.0-or-later
#include "external/UciPositionCommand.h"

#include "formats/Fen.h"
#include "formats/LongAlgebraic.h"

// Writes the start, then each half-move after a space, leaving out "moves" when there are none.
// One half-move from the initial position gives "position startpos moves e2e4".
std::string UciPositionCommand(const ChessPosition& start, const std::vector<ChessMove>& moves) {
    const bool standard = start == StandardStartPosition();
    std::string command = standard ? "position startpos" : "position fen " + WriteFen(start);
    if (!moves.empty()) command += " moves";
    for (const ChessMove& move : moves) command += ' ' + LongAlgebraic(move);
    return command;
}
