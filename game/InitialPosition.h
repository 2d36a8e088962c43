// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The initial position file source.chs: 64 piece codes in decimal, square 0 (a8) first,
// separated by any white space.

#include <cstdio>
#include <string>

inline constexpr const char* kInitialPositionFile = "source.chs";

// Reads piece codes from the stream into Chess_Board[0..63]. Reading stops at the end of the
// numbers: at the end of the file, at text that is no number, or at a number that is no piece
// code (outside 0..12). Squares after the last code read keep what they held. Returns the
// number of squares read; `refused` receives the number that stopped it, as written, if it was
// out of range (and stays empty otherwise).
int ReadInitialPosition(std::FILE* in, std::string* refused);

// Reads source.chs (through OpenDataFile) into Chess_Board; a number outside 0..12 is reported
// in a message that names the file.
void LoadInitialPosition();
