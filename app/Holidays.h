// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The holiday list holidays.chs: a count in decimal, then that many lines ending in CR LF, each
// beginning with the date key DD/MM and going on with the name (code page 1251), at most 69
// bytes a line with its line end.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/LocalDate.h"

inline constexpr const char* kHolidayFile = "holidays.chs";
inline constexpr int kHolidayLineMax = 69;

// "07/01" for the 7th of January.
std::string FormatTodayKey(const ui::Date& date);

// The entry lines of the list, without their line ends, read as far as the file is sound: no
// more lines than the count says, none after a line longer than 69 bytes, and a last line
// without its line end still counts.
std::vector<std::string> ReadHolidayEntries(std::FILE* in);

// True when an entry begins with the key.
bool HolidayListed(const std::vector<std::string>& entries, const std::string& key);

// Reads holidays.chs (through OpenDataFile) and sets HolidayToday when today is listed.
void ReadHolidays();
