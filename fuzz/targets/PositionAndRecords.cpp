// SPDX-License-Identifier: GPL-3.0-or-later
// The position file (.chp) and record lines (.chr) alone: input "position text \0 record lines".
// What reads must write back to the same text and read again to the same value.

#include <cstdint>
#include <sstream>
#include <string>

#include "formats/PositionFile.h"
#include "fuzz/FuzzInput.h"
#include "formats/RecordLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::SplitInput(data, size, 2);
    ReadHalfMoveCount(parts[0]);
    if (const std::optional<SavedPosition> position = ParsePositionFile(parts[0])) {
        const std::optional<SavedPosition> again = ParsePositionFile(FormatPositionFile(*position));
        if (!again || !(*again == *position)) fuzz::Broken("position file round trip");
    }
    std::istringstream lines(parts[1]);
    for (std::string line; std::getline(lines, line);) {
        const std::optional<RecordLine> record = ParseRecordLine(line);
        if (!record) continue;
        const std::string text = FormatRecordLine(*record);
        const std::optional<RecordLine> again = ParseRecordLine(text);
        if (!again || FormatRecordLine(*again) != text) fuzz::Broken("record line round trip");
        FitsMover(*record, 0);
        FitsMover(*record, 1);
    }
    return 0;
}
