// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A diagram's position on the engine, for the checks that need the rules: its pieces, or its
// game played from the initial position with every move's legality and marks asked of the
// engine.

#include <vector>

#include "tools/coursec/Course.h"
#include "formats/ExerciseFile.h"

// The move as the engine plays it for `side` (a castling's from and to are the king's).
ExerciseMove EngineMove(const CourseMove& move, int side);

// Refusals for a move of the side to move on the engine: illegal, or its "+" or "#" mark not
// what the position after it shows. A sound move is played.
std::vector<CourseError> PlayCheckedMove(const std::string& file, const CourseMove& move);

// Sets up the diagram's position: the pieces, castling open to every king and rook on its home
// square; or its game replayed. The side to move is the diagram's (White when it states none).
// Returns the refusals of the game's moves; the position is then the one reached before the
// first refused move.
std::vector<CourseError> SetUpCourseDiagram(const CourseDiagram& diagram);
