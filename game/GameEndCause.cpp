// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameEndCause.h"

#include "engine/kestrune.h"
#include "game/GameState.h"

// Keeps the ending cause beside Check; wherever both could answer for the result, the cause is
// looked at first.
EndCause GameEndCause = EndCause::None;

bool GameIsOver() { return Check >= StatusStalemate || GameEndCause != EndCause::None; }

int ResultStatus() {
    switch (GameEndCause) {
    case EndCause::None: return Check;
    case EndCause::TimeLost: return 4;
    default: return 5;
    }
}
