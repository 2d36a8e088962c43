// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise file learexrt.chs: what reads as sound encodes back to the same bytes, and what
// the encoder writes reads again.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "formats/ExerciseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<Exercise> exercises;
    if (!ParseExerciseFile(bytes, exercises).empty()) return 0;
    if (EncodeExerciseFile(exercises) != bytes) fuzz::Broken("exercise file round trip");
    return 0;
}
