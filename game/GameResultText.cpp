// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameResultText.h"

#include "engine/kestrune.h"
#include "game/GameActions.h"
#include "game/GameEndCause.h"
#include "game/GamePlayers.h"
#include "game/GameState.h"
#include "game/MoveNumbers.h"

namespace {

// Every mode but the ordinary one asks for the tournament's names. In an ordinary game a known
// name wins over the computer's label, and an empty one falls through to it.
std::string PlayerName(int side) {
    if (GameMode != GameModeOrdinary) return TournamentPlayerName(side);
    if (const std::string& known = KnownPlayerName(side); !known.empty()) return known;
    return Computer == 1 && BW == side ? "компьютер" : "неизвестен";
}

const char* EventText(int check) {
    switch (check) {
    case StatusStalemate: return "объявлен пат";
    case StatusCheckmate: return "объявлен мат";
    case StatusResigned: return "произведена сдача партии";
    default: return "предложена ничья";
    }
}

// The line of an ending by rule; side is the side to move.
std::string RuleText(EndCause cause, int side, const std::string& move) {
    // Starts with a space so that it joins each phrase directly: move "34" gives " на 34 ходу."
    const std::string at = " на " + move + " ходу.";
    switch (cause) {
    case EndCause::DeadPosition: return "Ничья: недостаточно материала для мата" + at;
    case EndCause::Threefold: return "Ничья: троекратное повторение позиции" + at;
    case EndCause::Fivefold: return "Ничья: пятикратное повторение позиции" + at;
    case EndCause::FiftyMoves: return "Ничья по правилу 50 ходов" + at;
    case EndCause::SeventyFiveMoves: return "Ничья по правилу 75 ходов" + at;
    case EndCause::TimeLost:
        return std::string(side == 1 ? "Белыми" : "Черными") + " просрочено время" + at;
    case EndCause::TimeDrawn:
        return std::string("Ничья: ") + (side == 1 ? "у белых" : "у черных") + " истекло время" +
               at;
    // Listed instead of a default, so a compiler that checks enum switches can point out a cause
    // added without its text.
    case EndCause::None: break;
    }
    return {};
}

}  // namespace

GameResultText MakeGameResultText() {
    // Mate and stalemate name the side that made the last move; resignation and draw the side
    // to move.
    const int side = Check <= StatusCheckmate ? 1 - BlackOrWhite : BlackOrWhite;
    // Steps are indexed from 0, so the last half-move made has the index How_Many_Steps - 1.
    const int move = MoveNumberOfStep(How_Many_Steps - 1);
    GameResultText text;
    text.heading = "Участники:";
    text.players = "Белые - " + PlayerName(1) + " , черные - " + PlayerName(0);
    // A rule's ending leaves Check below the end statuses, so side above would be the player who
    // moved last. RuleText needs the side to move instead: when White's flag falls, BlackOrWhite
    // is 1 while side is 0.
    if (GameEndCause != EndCause::None)
        text.outcome = RuleText(GameEndCause, BlackOrWhite, std::to_string(move));
    else
        text.outcome = std::string(side == 1 ? "Белыми" : "Черными") + " " + EventText(Check) +
                       " на " + std::to_string(move) + " ходу.";
    return text;
}
