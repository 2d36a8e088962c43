// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LocalDate.h"

#include <ctime>

namespace ui {

namespace {
// Gives today's date from the system clock in local time, unless SetTodayForTests has stored one
// in the static value that both functions share.
std::optional<Date>& InjectedDate() {
    static std::optional<Date> date;
    return date;
}
}  // namespace

Date Today() {
    if (InjectedDate()) return *InjectedDate();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts months from 0 and years from 1900.
    return Date{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

void SetTodayForTests(std::optional<Date> date) { InjectedDate() = date; }

}  // namespace ui
