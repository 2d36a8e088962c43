// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading files that must be ordinary files: a pipe, a device or a folder at the path is
// refused at once instead of blocking the program or reading endless bytes. Plain C++.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace disk {

// Opens path for reading ("r" or "rb") when it is a regular file (after symbolic links);
// nullptr otherwise, with errno set (EINVAL for a file that is not regular).
std::FILE* OpenRegularFile(const std::filesystem::path& path, const char* mode);

// Reads the whole regular file, at most limit bytes; tooLarge tells that it holds more.
// A file that is not regular gives std::errc::invalid_argument.
[[nodiscard]] std::error_code ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                                              std::string& bytes, bool& tooLarge);

// Why a file operation failed, in words for the user.
std::string FailureText(const std::error_code& ec);

}  // namespace disk
