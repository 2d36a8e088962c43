// SPDX-License-Identifier: GPL-3.0-or-later
// The holiday list holidays.chs, through both of its readers: the start-up check of today and
// the settings page's list.

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/Holidays.h"
#include "fuzz/FuzzInput.h"
#include "settingsdialogs/HolidayList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = fuzz::ScratchFolder() / "holidays.chs";
    fuzz::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) fuzz::Broken("cannot read the scratch file");
    const std::vector<std::string> entries = ReadHolidayEntries(in);
    std::fclose(in);
    HolidayListed(entries, "07/01");
    ReadHolidayLines(path.string());
    return 0;
}
