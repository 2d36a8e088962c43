// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every finished game of a tournament is kept with its moves, in the three game files, in a
// folder beside the tournament file that bears the tournament's name: NAME/07.chp, .chr, .chn
// for the seventh game of the schedule. The tournament file itself knows nothing of them.

#include <string>

// The base name (no extension) of the kept game with the given schedule number, relative to
// the working folder.
std::string KeptGameBase(const std::string& tournamentName, int gameNumber);

// Keeps the game on the board as game gameNumber of the tournament in memory. A failure is
// told in a message; the tournament goes on without the copy. Returns whether it was kept.
bool KeepFinishedGame(int gameNumber);

// Whether the named tournament kept the game with that schedule number: its three files are
// regular files that can be read.
bool HasKeptGame(const std::string& tournamentName, int gameNumber);

// Removes the kept games of an earlier tournament of the same name (files of the kept games'
// own naming only; anything else in the folder stays), for a new tournament that replaces it.
void ForgetKeptGames(const std::string& tournamentName);
