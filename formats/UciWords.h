// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of a line of the UCI protocol, and its names compared without case.
#include <string>
#include <string_view>
#include <vector>

// The words between blanks (spaces, tabs, line ends).
std::vector<std::string> UciWords(std::string_view line);

// ASCII letters in lower case, everything else kept.
std::string UciLower(std::string_view text);

// Part of what an engine wrote, fit to be shown to the user: control characters as '?', at most
// `longest` bytes, cut at a character's start, "..." when cut.
std::string UciShown(std::string_view text, std::size_t longest);
