// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/TutorialText.h"

#include "formats/TutorialCodec.h"
#include "formats/TutorialLineBreaker.h"

// Feeds decoded bytes to a line breaker, testing for the terminator on the stored byte, before
// decoding.
bool ReadTutorialText(std::FILE* stream, std::vector<std::string>& lines) {
    TutorialLineBreaker breaker;
    int k = 0;
    // An int, so that EOF stays distinct from the byte 255.
    int byte;
    while ((byte = std::fgetc(stream)) != EOF && byte != TutorialTerminator)
        breaker.Add(DecodeTutorialByte(static_cast<unsigned char>(byte), k++));
    lines = breaker.Finish();
    return byte == TutorialTerminator;
}
