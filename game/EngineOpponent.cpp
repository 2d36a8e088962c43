// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/EngineOpponent.h"

#include <utility>

#include "engine/kestrune.h"
#include "platform/BackgroundWork.h"

EngineOpponent::EngineOpponent(std::function<void()> search)
    : search_(search ? std::move(search) : std::function<void()>(RunSearch)) {}

EngineOpponent::~EngineOpponent() { EngineOpponent::Cancel(); }

void EngineOpponent::Ask(std::function<void(int move)> answer) {
    EngineOpponent::Cancel();
    boundBefore_ = GDT;
    // The top level of the search cuts off at GDT; a bound left by the last search would make it
    // stop at the first move that reaches it instead of weighing them all.
    GDT = 9999;
    PrepareSearch();
    work_ = std::make_unique<ui::BackgroundWork>(search_, [this, answer = std::move(answer)] {
        work_.reset();
        FinishSearch();
        answer(Determin);
    });
}

void EngineOpponent::Cancel() {
    if (!work_) return;
    StopSearch();
    work_.reset();
    GDT = boundBefore_;
}
