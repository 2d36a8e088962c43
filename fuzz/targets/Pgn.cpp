// SPDX-License-Identifier: GPL-3.0-or-later
// PGN: every game read writes a PGN text that reads back as the same moves and result, and
// writes the same text again (the writer adds the tags every PGN has).

#include <cstdint>
#include <string>
#include <vector>

#include "formats/PgnReader.h"
#include "formats/PgnWriter.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<PgnGame> games =
        ReadPgn(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const PgnGame& game : games) {
        const std::string text = WritePgn(game);
        const std::vector<PgnGame> again = ReadPgn(text);
        if (again.size() != 1 || again[0].moves != game.moves || again[0].result != game.result ||
            WritePgn(again[0]) != text)
            fuzz::Broken("PGN round trip");
    }
    return 0;
}
