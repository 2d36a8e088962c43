// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the holiday list "holidays.chs" as the settings page shows them: date key and
// name, without the line end, in UTF-8.

#include <string>
#include <vector>

// Reads the file: a count in decimal, then that many lines of at most 69 bytes each (code page
// 1251). Missing lines add nothing; a file that cannot be opened gives no lines.
std::vector<std::string> ReadHolidayLines(const std::string& path);
