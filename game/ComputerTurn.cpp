// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ComputerTurn.h"

#include "engine/kestrune.h"

// Holds the one pending question that ComputerThinking tests; whose turn it is comes from the
// engine's state.
ComputerQuestion AskedOfComputer = ComputerQuestion::None;

bool ComputerThinking() { return AskedOfComputer != ComputerQuestion::None; }

bool ComputerToMove() { return Computer != 0 && BlackOrWhite == BW; }
