// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fourth file of a saved game, BASE.chx (formats/ClockFiles.h): the clock, how the game
// ended and the clocks of a FEN it began from, which the three specified files have no place for. It is written in the same set as
// the three; a set without it loads as before (no clock), and one that does not belong to the
// three beside it (its checksum differs) or is damaged is passed over.

#include <optional>
#include <string>

#include "files/GameFileSet.h"
#include "files/ReplaceFiles.h"
#include "formats/ClockFiles.h"

// The file of the game on the board, for the position and record bytes written beside it.
FileContent GameExtrasFile(const std::string& base, const std::string& positionBytes,
                           const std::string& recordBytes);

// The extras of the set at base when the file is there, sound and belongs to these bytes.
std::optional<GameExtras> ReadGameExtras(const std::string& base, const std::string& positionBytes,
                                         const std::string& recordBytes);

// A loaded game takes its extras (nothing: no clock, no end beyond its status). Extras that do
// not fit the game on the board are passed over.
void ApplyGameExtras(const std::optional<GameExtras>& extras);
