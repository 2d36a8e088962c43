// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line. With no arguments the window starts; with a file name
// (tavlorex FILE) the window starts and opens it; the options below convert games with no
// window at all, for scripts:
//   --export-pgn BASE.chp OUT.pgn          the saved game set BASE.chp/.chr/.chn as PGN
//   --import-pgn IN.pgn [--game N] OUTBASE game N (from 1, default 1) of IN.pgn as the game set
//                                          OUTBASE.chp/.chr/.chn, as saving it would write it
//   --fen BASE.chp                         the FEN of the saved position
//   --help, --version
// A conversion exits 0 when it is done, and 2 with one Russian line on standard error naming
// the file (and the game and move) when the input is bad; nothing is written then.
#include <optional>
#include <string>
#include <vector>

// Whether the arguments ask for one of the options (and so for no window).
bool IsCommandLineConversion(const std::vector<std::string>& args);

// Runs the option the arguments ask for; returns the exit code.
int RunCommandLineConversion(const std::vector<std::string>& args);

// The file the window is to open at start-up (tavlorex FILE), or none.
std::optional<std::string> FileToOpenAtStart(const std::vector<std::string>& args);
