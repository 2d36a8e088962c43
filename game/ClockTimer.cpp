// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ClockTimer.h"

#include <cstdint>

#include "game/ComputerMove.h"
#include "game/FlagFall.h"
#include "game/GameClock.h"
#include "game/GameSounds.h"
#include "platform/ModalWatch.h"

namespace {

// The running clock's sound as it goes below its low mark; once a crossing, per side.
void WarnOfLowTime() {
    static std::int64_t lastSeen[2] = {INT64_MAX, INT64_MAX};
    const int side = RunningClockSide();
    if (side != 0 && side != 1) return;
    const std::int64_t now = ClockRemaining(side);
    if (ClockTurnsLow(lastSeen[side], now, GameClock().Control().minutes))
        PlayGameSound(ui::Sound::ClockLow);
    lastSeen[side] = now;
}

}  // namespace

void TickGameClock() {
    if (ui::ModalWindowShown()) return;
    LetGameClockRun();
    if (FlagFallen()) {
        // The side whose flag fell may be the computer's, thinking; or a hint is being sought.
        StopComputerThinking();
        FlagFalls();
        return;
    }
    WarnOfLowTime();
}
