// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion between the Cyrillic code page 1251, used by the data and game files on disk,
// and UTF-8, used everywhere inside the program. Plain C++, usable from every folder.

#include <string>
#include <string_view>

namespace cp1251 {

// Every byte has a character (0x98, unassigned, becomes U+0098), so every byte comes back.
std::string ToUtf8(std::string_view cp1251Bytes);
// Characters without a code in 1251, and bytes that are not valid UTF-8, become '?'.
std::string FromUtf8(std::string_view utf8);
// True when every character of the UTF-8 text has a code in 1251.
bool Representable(std::string_view utf8);

}  // namespace cp1251
