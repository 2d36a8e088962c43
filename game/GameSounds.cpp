// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameSounds.h"

#include <algorithm>

#include "formats/MoveKind.h"
#include "settings/ProgramOptions.h"

// Picks a half-move's sound by the first test that fits, spots a clock crossing its low mark, and
// plays through one setting.
ui::Sound SoundOfMove(const PlayedMove& move) {
    if (move.status == 1 || move.status == 3) return ui::Sound::Check;  // a check, a mate
    if (move.captured != -1) return ui::Sound::Capture;
    if (move.kind == ShortCastling || move.kind == LongCastling) return ui::Sound::Castling;
    return ui::Sound::Move;
}

bool ClockTurnsLow(std::int64_t beforeMs, std::int64_t nowMs, int baseMinutes) {
    // One minute gives 6000 ms; five give 30000, cut to 10000. Exactly the mark is not yet low.
    const std::int64_t mark = std::min<std::int64_t>(10'000, baseMinutes * 60'000 / 10);
    return beforeMs >= mark && nowMs < mark && nowMs > 0;
}

void PlayGameSound(ui::Sound sound) {
    if (ProgramOpt.numbers[Sounds] != 0) ui::PlaySound(sound);
}
