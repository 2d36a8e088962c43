// SPDX-License-Identifier: GPL-3.0-or-later
// FEN: what reads writes a FEN that reads to the same position and writes the same again.

#include <cstdint>
#include <string>

#include "formats/Fen.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FenReading reading = ReadFen(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!reading.position) return 0;
    const std::string fen = WriteFen(*reading.position);
    const FenReading again = ReadFen(fen);
    if (!again.position || WriteFen(*again.position) != fen) fuzz::Broken("FEN round trip");
    return 0;
}
