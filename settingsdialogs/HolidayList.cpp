// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/HolidayList.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "formats/Cp1251.h"
#include "platform/RegularFile.h"

std::vector<std::string> ReadHolidayLines(const std::string& path) {
    std::vector<std::string> lines;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(disk::OpenRegularFile(path, "rb"),
                                                               &std::fclose);
    if (!file) return lines;
    int count = 0;
    if (std::fscanf(file.get(), "%d ", &count) != 1) return lines;
    char buffer[70];
    for (int i = 0; i < count && std::fgets(buffer, sizeof buffer, file.get()); ++i) {
        std::size_t length = std::strlen(buffer);
        // The line end (CR LF, or a bare LF or CR) is not part of the entry.
        if (length > 0 && buffer[length - 1] == '\n') --length;
        if (length > 0 && buffer[length - 1] == '\r') --length;
        lines.push_back(cp1251::ToUtf8(std::string_view(buffer, length)));
    }
    return lines;
}
