// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tournament's name becomes the file name TournamentName + ".cht" in the working folder,
// so it must stay a plain file name there.

#include <string>

// Whether name can be a tournament's name: not empty, no leading dot (a hidden file), no path
// separator ("/" or "\"), no "..", no control character.
bool IsPlainTournamentName(const std::string& name);

// The tournament name of a chosen file: its name without folder and without extension.
std::string TournamentNameOfFile(const std::string& path);
