// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds, synthesised: decaying sine partials, a wooden knock for the pieces, bell tones
// for check and the end, short beeps for the clock.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Sound.h"

namespace ui {

namespace {

// One struck tone: a partial at `hertz` starting at `startMs`, dying away with `decayMs`.
struct Tone {
    double startMs, hertz, decayMs, loudness;
    double lengthMs;  // cut off here (with a short fade, so that it does not click)
};

std::vector<std::int16_t> Render(std::initializer_list<Tone> tones) {
    double endMs = 0;
    for (const Tone& t : tones) endMs = std::max(endMs, t.startMs + t.lengthMs);
    std::vector<double> mix(static_cast<std::size_t>(endMs * kSoundRate / 1000) + 1, 0.0);
    for (const Tone& t : tones) {
        const auto first = static_cast<std::size_t>(t.startMs * kSoundRate / 1000);
        const auto count = static_cast<std::size_t>(t.lengthMs * kSoundRate / 1000);
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double ms = 1000.0 * static_cast<double>(i) / kSoundRate;
            const double fade = std::min(1.0, (t.lengthMs - ms) / 5.0);  // the last 5 ms
            const double attack = std::min(1.0, ms / 1.5);               // no click at the start
            mix[first + i] += t.loudness * attack * fade * std::exp(-ms / t.decayMs) *
                              std::sin(2 * std::numbers::pi * t.hertz * ms / 1000.0);
        }
    }
    std::vector<std::int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [](double v) {
        return static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32000);
    });
    return samples;
}

}  // namespace

std::vector<std::int16_t> SoundSamples(Sound sound) {
    switch (sound) {
    case Sound::Move: return Render({{0, 440, 12, 0.5, 70}, {0, 1250, 6, 0.25, 40}});
    case Sound::Capture:
        return Render({{0, 330, 18, 0.55, 110}, {0, 990, 8, 0.3, 60}, {25, 300, 16, 0.4, 90}});
    case Sound::Castling:
        return Render({{0, 440, 12, 0.45, 70},
                       {0, 1250, 6, 0.2, 40},
                       {110, 400, 12, 0.45, 70},
                       {110, 1150, 6, 0.2, 40}});
    case Sound::Check:
        return Render(
            {{0, 880, 90, 0.35, 180}, {0, 1760, 40, 0.12, 120}, {140, 1175, 110, 0.35, 260}});
    case Sound::GameEnd:
        return Render({{0, 523, 160, 0.3, 300},
                       {150, 659, 160, 0.3, 300},
                       {300, 784, 260, 0.3, 520},
                       {300, 1046, 200, 0.1, 400}});
    case Sound::ClockLow:
        return Render(
            {{0, 1000, 200, 0.3, 60}, {120, 1000, 200, 0.3, 60}, {240, 1000, 200, 0.3, 60}});
    }
    return {};
}

}  // namespace ui
