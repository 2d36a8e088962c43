// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Hint.h"

#include "engine/kestrune.h"
#include "game/ComputerMove.h"
#include "game/GameState.h"
#include "game/Review.h"
#include "game/UndoRules.h"
#include "settings/OptionIndex.h"
#include "window/MainWindow.h"

#include <algorithm>
#include <array>

namespace {

// The hint with what the search's choice depends on: any move, take-back, load or change of
// depth changes some of it and so retires the hint without each of them having to know of hints.
struct Hint {
    int move = -1;
    std::array<int, 64> board{};
    std::array<int, 2> kingFlag{};
    std::array<int, 4> rookFlag{};
    int side = -1, steps = -1, enPassant = -1, depth = -1;

    static Hint ForCurrentPosition(int move) {
        Hint h;
        h.move = move;
        std::ranges::copy(Chess_Board, h.board.begin());
        std::ranges::copy(King_Flag, h.kingFlag.begin());
        std::ranges::copy(Rook_Flag, h.rookFlag.begin());
        h.side = BlackOrWhite;
        h.steps = How_Many_Steps;
        h.enPassant = Taking1;
        h.depth = Opt[SearchDepth];
        return h;
    }
    bool SamePositionAs(const Hint& o) const {
        return board == o.board && kingFlag == o.kingFlag && rookFlag == o.rookFlag &&
               side == o.side && steps == o.steps && enPassant == o.enPassant && depth == o.depth;
    }
};

Hint LastHint;

}  // namespace

bool HintAllowed() {
    return !ComputerThinking() && GameMode != GameModeTutorial && !GameIsOver() &&
           !ShowingPastPosition() && NumbHfStep == 0 && How_Many_Steps < Opt[MaxHalfMoves] &&
           !ComputerToMove() && (Computer == 0 || TakeBackPermitted());
}

void ShowHint() {
    if (!HintAllowed()) return;
    AskComputerChoice([](int move) {
        LastHint = Hint::ForCurrentPosition(move);
        DrawBoard();
    });
}

int ShownHint() {
    const bool current = LastHint.move >= 0 && HintAllowed() &&
                         LastHint.SamePositionAs(Hint::ForCurrentPosition(-1));
    return current ? LastHint.move : -1;
}

void ForgetHint() { LastHint = Hint{}; }
