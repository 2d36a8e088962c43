// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the program's data and game files.

#include <cstdio>
#include <string>

// Opens the regular file for reading ("r" or "rb"); a pipe or a device counts as a file that
// cannot be opened. While it cannot be opened, a message offers Retry and Cancel; Cancel ends
// the program at once with exit code 1. Never returns null.
std::FILE* OpenDataFile(const std::string& path, const char* mode);
