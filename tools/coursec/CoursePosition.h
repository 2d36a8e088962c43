// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks the compiler makes on a diagram's position and highlights without an engine.

#include <string>
#include <utility>
#include <vector>

#include "tools/coursec/Course.h"

// The Russian piece letters of the source with their kinds (2 bishop .. 6 king), longest first.
const std::vector<std::pair<std::string, int>>& PieceLetters();

// The squares from `from` to `to` inclusive along a rank, file or diagonal; empty otherwise.
std::vector<int> SquaresBetween(int from, int to);

// Refusals for a diagram: a square used twice, two kings of one colour, a pawn on the first or
// last rank, more pieces than a side can have, a game position (side to move stated) without
// both kings, a highlight list longer than the engine's target list or naming a square twice,
// "ходы:" or "итог:" without what they need, a hint or alternative without an exercise.
std::vector<CourseError> CheckDiagramPosition(const CourseDiagram& diagram);
