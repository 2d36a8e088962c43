// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An external UCI engine as the opponent (the settings "Соперник компьютера"): it is told the
// game from its start and answers with its move. When it does not start, fails, takes too long
// or offers a move that is not legal, the position stays as it was and the user is told why and
// asked whether the built-in engine should make this move instead.

#include <memory>
#include <string>

#include "external/UciEngine.h"
#include "game/EngineOpponent.h"
#include "game/Opponent.h"

class ExternalOpponent : public Opponent {
public:
    // The timer gives the engine its time (tests give one they fire themselves).
    explicit ExternalOpponent(
        std::unique_ptr<ui::SingleShotTimer> timer = std::make_unique<ui::SingleShotTimer>());

    void Ask(std::function<void(int move)> answer) override;
    void Cancel() override;
    int AnswerPromotion() const override { return promotion_; }

    // The engine spoken to (for tests).
    UciEngine& Engine() { return engine_; }

private:
    void OfferBuiltIn(const UciMoveAnswer& failed, std::function<void(int)> answer);

    UciEngine engine_;
    EngineOpponent builtIn_;
    int promotion_ = -1;
    int question_ = 0;  // counts the questions and their cancels: a late answer is not given
};

// Puts the opponent the settings choose in place when the current one is of the other kind: the
// external engine while ProgramOpt says so, else the built-in one (a built-in opponent that is
// already there stays, whatever its search).
void UseChosenOpponent();
// The name the external engine opponent gave itself, "" when the opponent is the built-in one
// or the external engine has not yet said it.
std::string ExternalEngineName();
// Ends the external engine if it is the opponent (the program's end).
void EndExternalOpponent();
