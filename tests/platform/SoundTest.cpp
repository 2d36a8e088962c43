// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own sounds: each one short, audible and unclipped, none the same as another;
// playing them while no sound device is there, or while a scripted user runs, is no error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/Sound.h"
#include "platform/testing/ScriptedUserGTest.h"

namespace {

constexpr ui::Sound kAll[] = {ui::Sound::Move,     ui::Sound::Capture, ui::Sound::Check,
                              ui::Sound::Castling, ui::Sound::GameEnd, ui::Sound::ClockLow};

TEST(Sound, EachIsShortAudibleUnclippedAndItsOwn) {
    std::set<std::vector<std::int16_t>> distinct;
    for (ui::Sound sound : kAll) {
        SCOPED_TRACE(static_cast<int>(sound));
        const std::vector<std::int16_t> samples = ui::SoundSamples(sound);
        const double seconds = static_cast<double>(samples.size()) / ui::kSoundRate;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 1.0);
        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 32000 / 10);  // heard
        EXPECT_LT(peak, 32767);       // not cut off at the top
        // It dies away: the last millisecond is near silence, so that it ends without a click.
        const auto tail = samples.end() - ui::kSoundRate / 1000;
        EXPECT_LT(
            std::abs(static_cast<int>(*std::max_element(
                tail, samples.end(), [](int a, int b) { return std::abs(a) < std::abs(b); }))),
            peak / 4);
        distinct.insert(samples);
    }
    EXPECT_EQ(distinct.size(), std::size(kAll));
}

TEST(Sound, RecordedForTheScriptedUserAndPlayedOrSilentWithoutIt) {
    {
        // A scripted user takes every sound: it is recorded, and nothing reaches the desktop.
        ui::test::ScriptedUser user;
        ui::PlaySound(ui::Sound::Check);
        ui::PlaySound(ui::Sound::Move);
        EXPECT_EQ(user.SoundsPlayed(), (std::vector{ui::Sound::Check, ui::Sound::Move}));
    }
    // Without one the desktop's default output plays it (one after the other, the second
    // cutting the first short); a machine with no sound device hears nothing and goes on.
    ui::PlaySound(ui::Sound::GameEnd);
    ui::PlaySound(ui::Sound::ClockLow);
}

}  // namespace
