// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ReplayPgnGame.h"

#include <algorithm>

#include "engine/kestrune.h"
#include "formats/EnginePosition.h"
#include "formats/EngineStateScope.h"
#include "formats/Fen.h"
#include "formats/MoveTextParser.h"
#include "formats/San.h"
#include "game/ExecuteMove.h"
#include "game/GameState.h"
#include "game/MoveList.h"
#include "game/MoveNumbers.h"
#include "game/NewGame.h"
#include "game/PromotionChoice.h"
#include "settings/OptionIndex.h"

namespace {

// What a replay changes beyond the engine, to put back when it fails.
struct ProgramGame {
    std::vector<std::string> records = StepRecords;
    std::vector<std::string> moveList;
    int savedSteps = SavedSteps;
    int promotionChoice = PromotionChoice;
    std::array<std::string, 3> fileNames = GameFileNames;

    ProgramGame() {
        for (int i = 0; i < MoveListCount(); ++i) moveList.push_back(MoveListEntry(i));
    }
    void Restore() const {
        StepRecords = records;
        MoveListClear();
        for (const std::string& entry : moveList) MoveListAdd(entry);
        SavedSteps = savedSteps;
        PromotionChoice = promotionChoice;
        GameFileNames = fileNames;
    }
};

std::string MoveNumberOf(const ChessPosition& start, int halfMove) {
    const StartClocks clocks{start.halfMoveClock, start.fullMoveNumber, start.sideToMove};
    return std::to_string(MoveNumberOfStep(halfMove, clocks)) +
           (IsWhitesStep(halfMove, clocks) ? "." : "...");
}

// Why the text is no move here, naming the candidates of an ambiguous one.
std::string MoveRefusal(const ChessPosition& position, const MoveTextMatch& match) {
    if (match.outcome == MoveTextMatch::NoSuchMove) return "такого хода в позиции нет.";
    std::string candidates;
    for (const ChessMove& m : match.moves)
        candidates += (candidates.empty() ? "" : ", ") + WriteSan(position, m, 0);
    return "ход неоднозначен, подходят " + candidates + ".";
}

// Makes the half-move as a click would: the piece is selected first, which is when the engine
// offers castling and en passant.
void ReplayHalfMove(const ChessMove& move) {
    ClearOurArray();
    InitOurArray(CheckCorrect(move.from), move.from);
    ExecuteMove(move.from, move.to, move.promotion);
    BlackOrWhite = BlackOrWhite == 1 ? 0 : 1;
    NumbHfStep = 0;
    ClearOurArray();
}

}  // namespace

namespace {

// The replay; when `keep` is false it is only tried, on the engine alone, and the board is put
// back afterwards in any case: the game on the board keeps its clock, line and review.
bool Replay(const PgnGame& game, int number, std::string& refusal, bool keep) {
    const std::string name = PgnGameName(game, number);
    ChessPosition start = StandardStartPosition();
    if (const std::string fen = game.Tag("FEN"); !fen.empty()) {
        const FenReading reading = ReadFen(fen);
        if (!reading.position) {
            refusal = name + ": " + reading.error;
            return false;
        }
        start = *reading.position;
    }
    const int limit = std::min<int>(Opt[MaxHalfMoves], static_cast<int>(StepRecords.size()));
    if (static_cast<int>(game.moves.size()) > limit) {
        refusal = name + ": в ней " + std::to_string(game.moves.size()) +
                  " полуходов, а настройки позволяют не больше " + std::to_string(limit) + ".";
        return false;
    }

    EngineStateScope engine;
    const ProgramGame program;
    if (keep) {
        StartGameFrom(start);
    } else {
        PlaceInEngine(start);
        MoveListClear();
    }
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const ChessPosition position = PositionFromEngine();
        const MoveTextMatch match = ParseMoveText(position, game.moves[i]);
        if (match.outcome != MoveTextMatch::Found) {
            refusal = name + ", ход " + MoveNumberOf(start, static_cast<int>(i)) + " «" +
                      game.moves[i] + "»: " + MoveRefusal(position, match);
            program.Restore();
            return false;
        }
        ReplayHalfMove(match.moves.front());
    }
    if (keep)
        engine.Dismiss();
    else
        program.Restore();
    return true;
}

}  // namespace

bool ReplayPgnGame(const PgnGame& game, int number, std::string& refusal) {
    return Replay(game, number, refusal, true);
}

bool CheckPgnGame(const PgnGame& game, int number, std::string& refusal) {
    return Replay(game, number, refusal, false);
}
