// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/TournamentTimeControl.h"

#include "formats/ClockFiles.h"
#include "platform/FileReplacement.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"

namespace {
// The file is two short lines.
constexpr std::size_t kReadLimit = 256;
}  // namespace

std::string TournamentClockFileName(const std::string& tournamentName) {
    return tournamentName + ".ctc";
}

// An unreadable, oversized or unparsable file gives the same default TimeControl, so the caller
// cannot tell these cases apart.
TimeControl ReadTournamentTimeControl(const std::string& tournamentName) {
    std::string bytes;
    bool tooLarge = false;
    // A result that tests true means the read failed; an oversized file is flagged separately
    // through tooLarge.
    if (disk::ReadRegularFile(TournamentClockFileName(tournamentName), kReadLimit, bytes,
                              tooLarge) ||
        tooLarge)
        return {};
    return ParseTournamentClock(bytes).value_or(TimeControl{});
}

bool WriteTournamentTimeControl(const std::string& tournamentName, const TimeControl& control) {
    const std::string path = TournamentClockFileName(tournamentName);
    // ec tests true only on failure. The user is told here, so a caller that gets false has no
    // need to report it again.
    if (const std::error_code ec = disk::ReplaceFile(path, FormatTournamentClock(control))) {
        ui::ShowMessage("Файл " + path + " не удается записать: " + disk::FailureText(ec) +
                            ".\nТурнир будет играться без часов.",
                        "Внимание!", ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    return true;
}
