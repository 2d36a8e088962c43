// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GameFileSet.h"

#include "files/StripAtLast.h"

std::string GameBaseName(const std::string& path) {
    std::string name = path;
    StripAtLast(name, '/', KeepSide::Right);
    // For "dir.old/game" the name has no dot, so the path returns whole; cutting it would leave
    // "dir".
    if (name.find('.') == std::string::npos) return path;
    std::string base = path;
    StripAtLast(base, '.', KeepSide::Left);
    return base;
}
