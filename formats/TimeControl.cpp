// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/TimeControl.h"

// Gives a time control as display text in minutes or PGN text in seconds, and builds one from
// numbers within the limits.
std::string TimeControlText(const TimeControl& control) {
    if (!control.On()) return "Без часов";
    return std::to_string(control.minutes) + "+" + std::to_string(control.increment);
}

std::string PgnTimeControl(const TimeControl& control) {
    return std::to_string(control.minutes * 60) + "+" + std::to_string(control.increment);
}

std::optional<TimeControl> ValidTimeControl(int minutes, int increment) {
    if (minutes < 0 || minutes > kMaxClockMinutes || increment < 0 ||
        increment > kMaxClockIncrement)
        return std::nullopt;
    // Without a base time the increment is dropped, so 0 and 5 compare equal to a default
    // TimeControl.
    return TimeControl{minutes, minutes == 0 ? 0 : increment};
}
