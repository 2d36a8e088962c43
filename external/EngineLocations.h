// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UCI engines this system has: the program's own kestrune-uci beside it, then the known
// engines of the distribution's packages wherever the search path or /usr/games holds them.
#include <string>
#include <vector>

// Whether `path` names a regular file (or a link to one) that may be run.
bool IsProgramFile(const std::string& path);

// The known engines' file names, in the order they are offered.
extern const std::vector<std::string> KnownUciEngines;

// Every executable file among the known names, first in `programFolder`, then in each folder of
// `searchPath` (folders separated by ':', as in PATH) and in /usr/games; each file once, by its
// full path.
std::vector<std::string> FindUciEngines(const std::string& programFolder,
                                        const std::string& searchPath);
