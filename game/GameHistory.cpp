// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameHistory.h"

#include <algorithm>

#include "engine/kestrune.h"
#include "formats/EnginePosition.h"
#include "formats/EngineStateScope.h"
#include "formats/LegalMoves.h"
#include "formats/MoveKind.h"
#include "formats/PositionProblem.h"
#include "formats/RecordLine.h"
#include "game/GameState.h"
#include "game/TakeBackMove.h"

namespace {

// The promotion choice (0 bishop .. 3 queen) of the piece a pawn became.
int PromotionOfCode(int code) { return (code + 1) / 2 - 2; }

// The history of the engine's position, its half-moves taken back from `records`; `clocks` are
// those of the whole game's start.
GameHistory HistoryOnEngine(const std::vector<std::string>& records, StartClocks clocks) {
    GameHistory history;
    std::vector<ChessPosition> backwards = {PositionFromEngine()};
    const int steps = How_Many_Steps;
    {
        EngineStateScope scope;
        while (How_Many_Steps > 0 && How_Many_Steps <= static_cast<int>(records.size())) {
            const auto record = ParseRecordLine(records[How_Many_Steps - 1]);
            if (!record) break;
            ChessMove move{record->from, record->to, kNoPromotion};
            if (record->kind == PromotionMove)
                move.promotion = PromotionOfCode(Chess_Board[record->to]);
            if (!TakeBackPosition(records)) break;
            history.moves.push_back(move);
            backwards.push_back(PositionFromEngine());
        }
    }
    std::reverse(history.moves.begin(), history.moves.end());
    history.positions.assign(backwards.rbegin(), backwards.rend());
    // Only the whole game knows its start's clocks.
    if (history.moves.size() == static_cast<size_t>(steps)) {
        history.positions.front().halfMoveClock = clocks.halfMoveClock;
        history.positions.front().fullMoveNumber = clocks.fullMoveNumber;
    }
    // The clocks as the moves run: a pawn move or a capture starts the half-move count again,
    // Black's half-move ends a full move.
    for (size_t i = 0; i < history.moves.size(); ++i) {
        const ChessPosition& before = history.positions[i];
        ChessPosition& after = history.positions[i + 1];
        const ChessMove& m = history.moves[i];
        const int code = before.board[m.from];
        const bool pawn = code == 1 || code == 2;
        const bool capture = before.board[m.to] != 0;
        after.halfMoveClock = pawn || capture ? 0 : before.halfMoveClock + 1;
        after.fullMoveNumber = before.fullMoveNumber + (before.sideToMove == 0 ? 1 : 0);
    }
    history.start = history.positions.front();
    return history;
}

}  // namespace

GameHistory ReadGameHistory() { return HistoryOnEngine(StepRecords, GameStartClocks); }

GameHistory SavedGameHistory(const SavedPosition& position,
                             const std::vector<std::string>& records) {
    EngineStateScope scope;
    ApplyPosition(position);
    return HistoryOnEngine(records, StartClocks{});
}

bool IsWholeLegalGame(const GameHistory& history, int steps) {
    if (history.moves.size() != static_cast<size_t>(steps)) return false;
    // The legal moves keep the side that moved out of check; the start must have it so too.
    const ChessPosition& start = history.positions.front();
    if (IsInCheck(start, 1 - start.sideToMove)) return false;
    // The records give each position its en-passant square: the pawn must have made that step.
    for (const ChessPosition& position : history.positions)
        if (!EnPassantProblem(position).empty()) return false;
    for (size_t i = 0; i < history.moves.size(); ++i) {
        const std::vector<ChessMove> legal = LegalMoves(history.positions[i]);
        if (std::find(legal.begin(), legal.end(), history.moves[i]) == legal.end()) return false;
    }
    return true;
}
