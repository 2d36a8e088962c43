// SPDX-License-Identifier: GPL-3.0-or-later
// The start position source.chs: at most 64 piece codes are read, each a code from 0 to 12.

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/kestrune.h"
#include "fuzz/FuzzInput.h"
#include "game/InitialPosition.h"

// Feeds the input to the start position reader through a scratch file, since the reader takes an
// open stream, then aborts if the count it returns or a code it left on the board is out of range.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = fuzz::ScratchFolder() / "source.chs";
    fuzz::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
    std::FILE* in = std::fopen(path.c_str(), "r");
    if (!in) fuzz::Broken("cannot read the scratch file");
    std::string refused;
    const int read = ReadInitialPosition(in, &refused);
    std::fclose(in);
    // Comes before the loop, which uses the count as its bound on the board index.
    if (read < 0 || read > 64) fuzz::Broken("more squares than the board has");
    for (int square = 0; square < read; ++square)
        if (Chess_Board[square] < 0 || Chess_Board[square] > 12) fuzz::Broken("a code off 0..12");
    return 0;
}
