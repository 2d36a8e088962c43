// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three files of a saved game share one base name: position, record and notation.
#include <string>

inline constexpr const char* kGameFileExtensions[3] = {".chp", ".chr", ".chn"};
// Beside them, written in the same set: the clock and the game's end (files/GameExtrasFile.h).
inline constexpr const char* kGameExtrasExtension = ".chx";

// The path without the extension of its file name: "dir/game.old" -> "dir/game". A dot in a
// folder name is not an extension.
std::string GameBaseName(const std::string& path);
