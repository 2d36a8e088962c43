// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's short sounds, made by the program itself (no sound files), played on the
// desktop's default output. No sound device is no error: nothing is heard then.

#include <cstdint>
#include <vector>

namespace ui {

enum class Sound { Move, Capture, Check, Castling, GameEnd, ClockLow };

// Starts `sound`, cutting short the one still playing. While a test's scripted user runs, the
// sound is only recorded.
void PlaySound(Sound sound);

// The samples PlaySound plays: 16-bit mono at kSoundRate per second.
inline constexpr int kSoundRate = 22050;
std::vector<std::int16_t> SoundSamples(Sound sound);

}  // namespace ui
