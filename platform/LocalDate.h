// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's local date; tests put in a date of their own.

#include <optional>

namespace ui {

struct Date {
    int day = 1;    // 1..31
    int month = 1;  // 1..12
    int year = 2000;
};

Date Today();
// From now on Today() returns `date` (nothing: the real date again).
void SetTodayForTests(std::optional<Date> date);

}  // namespace ui
