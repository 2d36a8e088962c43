// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key of the course files' text encoding: the word "ТИХОДЕРЖИТЕЦЕНТРПЕШКОЙ" in code page
// 1251. The program and the course compiler both use this one table; changing it makes every
// existing course file unreadable.
//
// The letters are chosen so that the only characters the encoding cannot store at some position
// (those whose stored byte would be the terminator) are rarely used Latin lower-case letters and
// signs; the file letters a..h, digits and all Cyrillic letters are stored at every position.

#include <array>

inline constexpr std::array<unsigned char, 22> TutorialKey = {
    210, 200, 213, 206, 196, 197, 208, 198, 200, 210, 197,  // Т И Х О Д Е Р Ж И Т Е
    214, 197, 205, 210, 208, 207, 197, 216, 202, 206, 201,  // Ц Е Н Т Р П Е Ш К О Й
};

static_assert([] {
    for (unsigned char letter : TutorialKey)
        if (letter < 192 || letter > 223) return false;  // capital Cyrillic letters only
    return true;
}());
