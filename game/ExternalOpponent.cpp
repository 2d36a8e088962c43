// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ExternalOpponent.h"

#include <utility>

#include "external/UciFailureText.h"
#include "game/ComputerMove.h"
#include "game/GameClock.h"
#include "game/GameHistory.h"
#include "platform/MessageBox.h"
#include "settings/ProgramOptions.h"
#include "window/MainWindow.h"

namespace {

// Gets the computer's move from a UCI engine and, when none comes back, lets the user hand that
// move to the built-in one. Ask sends the game and the clocks; the reply goes straight to the
// caller's callback or through the question in OfferBuiltIn. question_ ties these stages together:
// Cancel raises it, so a stage begun under an older number ends without answering.
UciStrength ChosenStrength() {
    const auto& n = ProgramOpt.numbers;
    return {n[ExternalLimitStrength] != 0, n[ExternalElo], n[ExternalSkill]};
}

// The external engine when it is the opponent, else null.
ExternalOpponent* PlayingExternal() { return dynamic_cast<ExternalOpponent*>(&CurrentOpponent()); }

}  // namespace

ExternalOpponent::ExternalOpponent(std::unique_ptr<ui::SingleShotTimer> timer)
    : engine_(std::move(timer)) {}

void ExternalOpponent::Ask(std::function<void(int move)> answer) {
    Cancel();
    // Read after Cancel has raised the counter, so it matches until the next Ask or Cancel.
    const int question = question_;
    // A promotion piece from an earlier reply must not carry over to a move the built-in engine
    // makes instead.
    promotion_ = -1;
    engine_.Configure(ProgramOpt.texts[ExternalEnginePath], ChosenStrength());
    const GameHistory history = ReadGameHistory();
    UciMoveRequest request{history.start, history.moves, history.positions.back(),
                           1000 * ProgramOpt.numbers[ExternalMoveSeconds], std::nullopt};
    // A game with a clock: the engine plays by it, as a player would.
    if (GameClock().On())
        request.clocks =
            UciClocks{ClockRemaining(1), ClockRemaining(0),
                      1000 * static_cast<std::int64_t>(GameClock().Control().increment)};
    engine_.AskMove(std::move(request),
                    [this, question, answer = std::move(answer)](const UciMoveAnswer& reply) {
                        // A reply to a cancelled question must neither play a move nor bring up
                        // the message box.
                        if (question != question_) return;
                        if (!reply.move) {
                            OfferBuiltIn(reply, answer);
                            return;
                        }
                        promotion_ = reply.move->promotion;
                        // Packed as PlayAnswer unpacks it: from 52 to 36 gives 52 * 64 + 36 =
                        // 3364.
                        answer(reply.move->from * 64 + reply.move->to);
                    });
}

void ExternalOpponent::Cancel() {
    ++question_;
    engine_.Cancel();
    builtIn_.Cancel();
}

void ExternalOpponent::OfferBuiltIn(const UciMoveAnswer& failed, std::function<void(int)> answer) {
    const int question = question_;
    const std::string why =
        UciFailureText(*failed.failure, engine_.Path(), engine_.Identity().name, failed.engineText);
    // The external search is over: while the user decides, nothing is computed.
    ShowComputerThinking(false);
    const ui::Answer choice =
        ui::ShowMessage(why + "\n\nСделать этот ход встроенным движком?", "Внешний движок",
                        ui::Buttons::YesNo, ui::Icon::Warning, MainWnd);
    // The game may have been left while the question was up.
    if (question != question_) return;
    if (choice == ui::AnswerYes) {
        ShowComputerThinking(true);
        // Asked directly, not through Ask, so question_ stays the same and Cancel still reaches
        // this search.
        builtIn_.Ask(std::move(answer));
    } else {
        // -1 still has to be delivered: it ends the pending question, and PlayAnswer then makes no
        // move.
        answer(-1);
    }
}

void UseChosenOpponent() {
    const bool external = ProgramOpt.numbers[PlayExternalEngine] != 0;
    // When setting and opponent already agree, nothing is replaced, so a later call leaves the
    // current opponent in place.
    if (external == (PlayingExternal() != nullptr)) return;
    if (external)
        SetOpponent(std::make_unique<ExternalOpponent>());
    else
        SetOpponent(std::make_unique<EngineOpponent>());
}

std::string ExternalEngineName() {
    ExternalOpponent* external = PlayingExternal();
    return external ? external->Engine().Identity().name : "";
}

void EndExternalOpponent() {
    if (PlayingExternal()) SetOpponent(std::make_unique<EngineOpponent>());
}
