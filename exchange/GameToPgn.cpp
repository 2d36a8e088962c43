// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/GameToPgn.h"

#include "engine/kestrune.h"
#include "formats/TimeControl.h"
#include "game/ExternalOpponent.h"
#include "game/GameClock.h"
#include "game/GameEndCause.h"
#include "game/GamePlayers.h"
#include "game/GameState.h"
#include "tournament/TournamentState.h"

namespace {

// The result token of the status the game ended with (ResultStatus: a lost flag counts as a
// resignation, a draw by rule as an agreed draw): mate and resignation win for one side,
// stalemate and an agreed draw are drawn, anything else is still going on.
std::string ResultOf(int status, int sideToMove) {
    const std::string winnerIsWhite = "1-0", winnerIsBlack = "0-1";
    switch (status) {
    case StatusCheckmate:  // the side to move is mated
    case StatusResigned:   // the side to move resigned
        return sideToMove == 1 ? winnerIsBlack : winnerIsWhite;
    case StatusStalemate:
    case StatusDrawAgreed: return "1/2-1/2";
    default: return "*";
    }
}

// The external engine by its own name while it is the opponent.
std::string ComputerName() {
    const std::string external = ExternalEngineName();
    return external.empty() ? "Tavlorex, уровень " + std::to_string(Deep_Look - 1) : external;
}

}  // namespace

PgnGame CurrentGameAsPgn(const std::string& date) {
    const GameHistory history = ReadGameHistory();
    PgnGame pgn = HistoryAsPgn(history);
    PgnGame game;
    game.SetTag("Event", GameMode == GameModeTournament ? TournamentName : "Партия Tavlorex");
    game.SetTag("Site", "?");
    game.SetTag("Date", date.empty() ? "????.??.??" : date);
    game.SetTag("Round",
                GameMode == GameModeTournament ? std::to_string(Tournament.GamesPlayed + 1) : "-");
    std::string white = "?", black = "?";
    if (GameMode == GameModeTournament) {
        white = CurrentWhiteName();
        black = CurrentBlackName();
    } else if (KnownPlayers.Known()) {
        white = KnownPlayers.white;
        black = KnownPlayers.black;
    } else if (Computer != 0) {
        (BW == 1 ? white : black) = ComputerName();
    }
    game.SetTag("White", white);
    game.SetTag("Black", black);
    game.result = ResultOf(ResultStatus(), BlackOrWhite);
    game.SetTag("Result", game.result);
    if (const TimeControl control = GameClock().Control(); control.On())
        game.SetTag("TimeControl", PgnTimeControl(control));
    for (const auto& [name, value] : pgn.tags) game.SetTag(name, value);
    game.moves = std::move(pgn.moves);
    return game;
}
