// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game sounds like: a sound for each half-move by what it did, one for the game's
// end and one for a clock running low; the setting "Звуки" turns them all off.

#include <cstdint>

#include "game/ExecuteMove.h"
#include "platform/Sound.h"

// The sound of a half-move just made: a check (or mate) before a capture, a capture before a
// castling, a castling before a plain move.
ui::Sound SoundOfMove(const PlayedMove& move);

// Whether a clock with `baseMinutes` that showed `beforeMs` and now shows `nowMs` has just
// gone below its low mark: ten seconds, or a tenth of the base time when that is less.
bool ClockTurnsLow(std::int64_t beforeMs, std::int64_t nowMs, int baseMinutes);

// Plays `sound` unless the settings turn the sounds off.
void PlayGameSound(ui::Sound sound);
