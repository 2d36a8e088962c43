// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the tutorial tests: stored texts, and streams holding given bytes.

#include <string>

#include "formats/Cp1251.h"
#include "formats/TutorialCodec.h"
#include "tests/support/FileBytes.h"

// The stored bytes of a UTF-8 text (every character carried, none hitting the terminator) and
// the terminator, unless `terminated` is false.
inline std::string StoredText(const std::string& utf8, bool terminated = true) {
    const std::string characters = cp1251::FromUtf8(utf8);
    std::string stored;
    for (std::size_t k = 0; k < characters.size(); ++k)
        stored += static_cast<char>(
            EncodeTutorialChar(static_cast<unsigned char>(characters[k]), int(k)));
    if (terminated) stored += static_cast<char>(TutorialTerminator);
    return stored;
}

using tavlorex::test::FilePtr;
using tavlorex::test::StreamOf;
