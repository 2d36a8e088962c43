// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the fuzz targets: splitting one input into the files of a set, writing
// files into a scratch folder of the process, and stopping loudly when a round trip fails.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input cut at its zero bytes into at most `count` parts (the last one keeps the rest);
// missing parts are empty.
std::vector<std::string> SplitInput(const std::uint8_t* data, std::size_t size, int count);

// For binary files: the input starts with count - 1 lengths (32-bit, little-endian) of the
// first parts, which follow in order (cut short where the input ends); the rest is the last.
std::vector<std::string> SplitByLengths(const std::uint8_t* data, std::size_t size, int count);

// A folder of its own for this process, made on first use and emptied by nothing: targets
// overwrite their files there.
const std::filesystem::path& ScratchFolder();

void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// A round trip or an invariant broke: says what and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Broken(const char* what);

}  // namespace fuzz
