// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tournament file of the tournament in memory: TournamentName + ".cht" in the working
// folder.

#include "formats/TournamentFileFormat.h"

#include <string>

namespace ui {
class Dialog;
}

// The tournament's file name in the working folder.
std::string TournamentFileName(const std::string& tournamentName);

// Writes the file (after asking, unless skipQuestion, whether to overwrite an existing one),
// then starts a new game. Returns 1 when the file was written, 0 when the user declined or
// the write failed (the file then stays as it was).
int WriteTournamentFile(bool skipQuestion, ui::Dialog* owner);

// Whether the game in progress can be named in the tournament file for loading it later: a
// plain name of the working folder in code page 1251. Says why not, otherwise.
bool PostponedGameNameFits();

// Reads and checks the file of the named tournament into content; a damaged file is refused
// with a message naming it.
bool ReadTournamentContent(const std::string& tournamentName, TournamentFileContent& content);

// Reads the file into memory, pairs the next game and offers the postponed game. A damaged
// file is refused with a message and leaves the tournament in memory as it was.
bool ReadTournamentFile();
