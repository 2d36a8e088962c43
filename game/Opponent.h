// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's side of a game: asked for the move of the side to move, it thinks without
// holding up the window and answers on the window thread. The built-in engine is one; another
// kind (an external engine) implements the same two calls.

#include <functional>
#include <memory>

class Opponent {
public:
    virtual ~Opponent() = default;

    // Starts looking for a move of the side BlackOrWhite in the position of the exported state,
    // which the program leaves unchanged until the answer or Cancel. `answer` gets the move index
    // (from * 64 + to), or -1 when there is none, later on the window thread from the event loop.
    // One question at a time.
    virtual void Ask(std::function<void(int move)> answer) = 0;
    // Takes the open question back, if there is one: no answer comes, and the exported state is
    // as before Ask. Returns when nothing of the question runs any more.
    virtual void Cancel() = 0;
    // The piece the pawn of the last answer becomes (0 bishop, 1 knight, 2 rook, 3 queen), or -1
    // for the computer's usual queen.
    virtual int AnswerPromotion() const { return -1; }
};

// The opponent that the computer's moves and the hints ask: the built-in engine unless replaced.
Opponent& CurrentOpponent();
// Puts `opponent` in the place of the current one; what the computer is thinking about is taken
// back first (StopComputerThinking).
void SetOpponent(std::unique_ptr<Opponent> opponent);
