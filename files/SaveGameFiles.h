// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Saves the game in progress as the three files of the base name of path (position, record,
// notation), replacing any old ones only once all three are written. A file that cannot be
// written offers Retry and Cancel; Cancel abandons the save with a message and the game goes
// on. On success the game's file names become those of the save and the position counts as
// saved. Returns whether the game was saved.
bool SaveGameFiles(const std::string& path);

// Writes the game in progress as the three files of `base` (no extension) and nothing else: no
// question, no message, the game keeps its own file names. Returns whether all three were written.
bool WriteGameCopy(const std::string& base);

// Saves the game under its current name (the automatic saves during play, at exit and before
// the tutorial). Returns whether the game was saved.
bool SaveGameUnderItsName();
