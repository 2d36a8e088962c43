// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Opponent.h"

#include <utility>

#include "game/ComputerMove.h"
#include "game/EngineOpponent.h"

namespace {

std::unique_ptr<Opponent>& Current() {
    // Built at the first call and kept until it is replaced.
    static std::unique_ptr<Opponent> current = std::make_unique<EngineOpponent>();
    return current;
}

}  // namespace

Opponent& CurrentOpponent() { return *Current(); }

void SetOpponent(std::unique_ptr<Opponent> opponent) {
    // Has to precede the assignment, which destroys the old opponent and with it whatever an open
    // question still uses.
    StopComputerThinking();
    Current() = std::move(opponent);
}
