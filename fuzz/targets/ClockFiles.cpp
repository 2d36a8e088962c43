// SPDX-License-Identifier: GPL-3.0-or-later
// The clock files beside the game set and the tournament file: what reads is written so that it
// reads back the same.

#include <cstdint>
#include <string>

#include "formats/ClockFiles.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto extras = ParseGameExtras(bytes);
        extras && ParseGameExtras(FormatGameExtras(*extras)) != extras)
        fuzz::Broken("game extras round trip");
    if (const auto control = ParseTournamentClock(bytes);
        control && ParseTournamentClock(FormatTournamentClock(*control)) != control)
        fuzz::Broken("tournament clock round trip");
    return 0;
}
