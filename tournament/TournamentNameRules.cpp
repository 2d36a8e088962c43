// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/TournamentNameRules.h"

#include "files/StripAtLast.h"

// Checks that a text can be a bare file name, and derives a name from a path without checking it.
bool IsPlainTournamentName(const std::string& name) {
    // A leading dot would hide the file.
    if (name.empty() || name[0] == '.' || name.find("..") != std::string::npos) return false;
    // Unsigned, so bytes from 0x80 up do not compare as below 0x20.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

std::string TournamentNameOfFile(const std::string& path) {
    std::string name = path;
    // Folders go first, so the last dot left belongs to the file name.
    StripAtLast(name, '/', KeepSide::Right);
    StripAtLast(name, '\\', KeepSide::Right);
    StripAtLast(name, '.', KeepSide::Left);
    return name;
}
