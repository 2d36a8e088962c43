// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/PgnFile.h"

#include <cstdio>
#include <filesystem>

namespace {
constexpr std::uintmax_t kLargestPgnFile = 64u << 20;
}  // namespace

std::optional<std::string> ReadPgnFile(const std::string& path) {
    std::error_code error;
    // The file type is tested first, so a folder or a pipe is never opened. When the size query
    // fails it returns the largest uintmax_t, which is over the limit and is refused too.
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) > kLargestPgnFile)
        return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, got);
    // A zero from fread means either the end or an error, and ferror must tell them apart while
    // the file is still open.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    if (!ok) return std::nullopt;
    return bytes;
}
