// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a PGN file from disk.
#include <optional>
#include <string>

// The bytes of the regular file at path, or nothing when it is missing, unreadable, not a
// regular file or larger than any collection of games anyone keeps (64 MiB).
std::optional<std::string> ReadPgnFile(const std::string& path);
