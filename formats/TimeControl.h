// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game's time control: a base time for each side plus an increment after each of its moves
// (none when the base is 0).

#include <array>
#include <optional>
#include <string>

struct TimeControl {
    int minutes = 0;    // base time of each side, 0: no clock
    int increment = 0;  // seconds added after each move of a side
    bool On() const { return minutes > 0; }
    bool operator==(const TimeControl&) const = default;
};

// What a time control may hold (the settings use the same ranges).
inline constexpr int kMaxClockMinutes = 180;
inline constexpr int kMaxClockIncrement = 60;

// The usual controls, offered first.
inline constexpr std::array<TimeControl, 6> kTimeControlPresets = {
    {{3, 2}, {5, 0}, {10, 5}, {15, 10}, {25, 10}, {60, 0}}};

// "5+3", "Без часов" for none.
std::string TimeControlText(const TimeControl& control);

// The control as PGN's TimeControl tag gives it, seconds per side and the increment: "180+2".
std::string PgnTimeControl(const TimeControl& control);

// A control within the ranges, or nothing.
std::optional<TimeControl> ValidTimeControl(int minutes, int increment);
