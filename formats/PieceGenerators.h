// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's move generator for a piece code, as the generator table OBJ holds it.
#include "engine/kestrune.h"

// Generator of the kind of code (1..12): pawn, bishop, knight, rook, queen, king; null for 0.
PieceGenerator GeneratorForCode(int code);
