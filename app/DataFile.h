// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the program's data and game files.

#include <cstdio>
#include <string>

// Opens the file with the mode ("r", "rb", "wb" ...). While it cannot be opened, a message
// offers Retry and Cancel; Cancel ends the program at once with exit code 1. Never returns null.
std::FILE* OpenDataFile(const std::string& path, const char* mode);
