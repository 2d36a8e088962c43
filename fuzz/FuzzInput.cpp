// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzInput.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "formats/LittleEndian.h"

namespace fuzz {

// Turns one fuzz input into the parts a target needs, cut at zero bytes or by leading lengths, and
// gives targets a scratch folder to write them to. Failures of the folder or of a write end in
// Broken, which aborts.
std::vector<std::string> SplitInput(const std::uint8_t* data, std::size_t size, int count) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Stops one part early so that the last keeps its zero bytes: "a\0b\0c" with count 2 gives "a"
    // and "b\0c".
    while (static_cast<int>(parts.size()) < count - 1 && start <= input.size()) {
        const std::size_t end = input.find('\0', start);
        if (end == std::string_view::npos) break;
        parts.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    if (start <= input.size()) parts.emplace_back(input.substr(std::min(start, input.size())));
    // Pads with empty strings, so callers may index all count parts.
    parts.resize(static_cast<std::size_t>(count));
    return parts;
}

std::vector<std::string> SplitByLengths(const std::uint8_t* data, std::size_t size, int count) {
    std::vector<std::size_t> lengths;
    std::size_t at = 0;
    for (int k = 0; k + 1 < count; ++k, at += 4) {
        // A length cut short by the input's end counts its missing bytes as zero.
        std::uint8_t length[4] = {};
        if (at < size) std::memcpy(length, data + at, std::min<std::size_t>(4, size - at));
        lengths.push_back(DecodeLittleEndian<std::uint32_t>(length));
    }
    // The length fields may reach past a short input: 6 bytes with count 3 leave at = 8. Without
    // the clamp, size - at would wrap to a huge number.
    at = std::min(at, size);
    std::vector<std::string> parts;
    for (const std::size_t length : lengths) {
        // A length of 100 with 10 bytes left takes 10, and the parts after it are empty.
        const std::size_t taken = std::min(length, size - at);
        parts.emplace_back(reinterpret_cast<const char*>(data + at), taken);
        at += taken;
    }
    parts.emplace_back(reinterpret_cast<const char*>(data + at), size - at);
    return parts;
}

const std::filesystem::path& ScratchFolder() {
    // A static local is initialised once, so later calls return the same folder.
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavlorex-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's within pattern itself, which then holds the real name.
        if (!::mkdtemp(pattern.data())) Broken("no scratch folder");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this test covers it too.
    if (!out) Broken("cannot write a scratch file");
}

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace fuzz
