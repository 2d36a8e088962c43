// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Holidays.h"

#include <cctype>

#include "game/GameState.h"
#include "window/DataFile.h"

// Decides whether today is a listed holiday. ReadHolidays builds a day/month key, padded so that 5
// March gives "05/03", reads the entries and looks for one starting with that key. Reading stops
// at the first unsound place but keeps the entries before it. HolidayToday is only set here, never
// reset.
std::string FormatTodayKey(const ui::Date& date) {
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(date.day) + "/" + two(date.month);
}

namespace {

// The entry count: a decimal number and the white space after it (the first line end).
long ReadCount(std::FILE* in) {
    long count = 0;
    int c = std::fgetc(in);
    while (c != EOF && (c == ' ' || c == '\t')) c = std::fgetc(in);
    bool digits = false;
    for (; c != EOF && std::isdigit(c); c = std::fgetc(in)) {
        digits = true;
        // Stops growing at six digits, so a long number can't overflow: 12345678 is read to its
        // end but counts as 123456.
        if (count < 100000) count = count * 10 + (c - '0');
    }
    if (!digits || (c != EOF && !std::isspace(c))) return 0;  // no count: nothing is sound
    while (c != EOF && std::isspace(c)) c = std::fgetc(in);
    // The loop has read one character too far; it belongs to the first entry.
    if (c != EOF) std::ungetc(c, in);
    return count;
}

}  // namespace

std::vector<std::string> ReadHolidayEntries(std::FILE* in) {
    std::vector<std::string> entries;
    const long count = ReadCount(in);
    while (long(entries.size()) < count) {
        std::string line;
        int c;
        bool ended = false;
        while ((c = std::fgetc(in)) != EOF) {
            if (c == '\n') {
                ended = true;
                break;
            }
            line += char(c);
            // A line may hold 68 bytes, its CR included, since the line feed makes the 69th.
            if (int(line.size()) + 1 > kHolidayLineMax)
                return entries;  // overlong: the rest is not sound
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only an empty remainder at the end of the file is dropped; a blank line that has its
        // line feed is kept and counts as an entry.
        if (!ended && line.empty()) break;  // the end of the file
        entries.push_back(line);
        if (!ended) break;
    }
    return entries;
}

bool HolidayListed(const std::vector<std::string>& entries, const std::string& key) {
    for (const std::string& e : entries)
        if (e.compare(0, key.size(), key) == 0 && e.size() >= key.size()) return true;
    return false;
}

void ReadHolidays() {
    const std::string key = FormatTodayKey(ui::Today());
    std::FILE* in = OpenDataFile(kHolidayFile, "rb");
    const std::vector<std::string> entries = ReadHolidayEntries(in);
    // No null check is needed, as OpenDataFile returns only with an open file.
    std::fclose(in);
    if (HolidayListed(entries, key)) HolidayToday = 1;
}
