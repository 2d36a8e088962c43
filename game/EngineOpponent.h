// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in engine as the opponent: its search at the configured depth (Opt[SearchDepth]) runs on a
// thread of its own, on the engine's own copy of the position; the window thread writes the
// result back into the exported state when it ends.

#include <functional>
#include <memory>

#include "game/Opponent.h"

namespace ui {
class BackgroundWork;
}

class EngineOpponent : public Opponent {
public:
    // `search` runs on the search's thread between the engine's PrepareSearch and FinishSearch:
    // the engine's RunSearch, or a test's search that waits for the test before it.
    explicit EngineOpponent(std::function<void()> search = {});
    ~EngineOpponent() override;

    void Ask(std::function<void(int move)> answer) override;
    void Cancel() override;

private:
    std::function<void()> search_;
    std::unique_ptr<ui::BackgroundWork> work_;
    int boundBefore_ = 0;
};
