// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/TutorialCodec.h"

#include "formats/TutorialKey.h"

namespace {

// Decoding subtracts the key letter and then moves the code to its 1251 place; encoding does the
// reverse, so both must use the same k.
unsigned char KeyAt(int k) { return TutorialKey[static_cast<unsigned>(k) % TutorialKey.size()]; }

}  // namespace

unsigned char DecodeTutorialByte(unsigned char stored, int k) {
    // The cast wraps modulo 256: at k = 0 the key is 210, so stored 18 gives 64, then 192.
    const unsigned a = static_cast<unsigned char>(stored - KeyAt(k));
    if (a >= 64 && a <= 111) return static_cast<unsigned char>(a + 128);  // "А" .. "п"
    if (a >= 160 && a <= 175) return static_cast<unsigned char>(a + 80);  // "р" .. "я"
    return static_cast<unsigned char>(a + 64);                            // everything else
}

bool TutorialCarries(unsigned char character) { return character < 128 || character > 175; }

unsigned char EncodeTutorialChar(unsigned char character, int k) {
    unsigned a;
    if (character >= 192 && character <= 239)
        a = character - 128u;
    else if (character >= 240)
        a = character - 80u;
    else
        a = static_cast<unsigned char>(character - 64);
    // At k = 0 the letter 'p' (112) gives 48 + 210 = 258, which wraps to 2, the terminator.
    return static_cast<unsigned char>(a + KeyAt(k));
}
