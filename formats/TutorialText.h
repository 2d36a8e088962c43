// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading one tutorial text from a course file.

#include <cstdio>
#include <string>
#include <vector>

// Reads the tutorial text at the stream's position, up to and including its terminator, decoded
// and broken into list box lines (UTF-8). Returns false when the file ends before the
// terminator; the lines then hold what was read up to the end.
bool ReadTutorialText(std::FILE* stream, std::vector<std::string>& lines);
