// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games in the course source: the moves of a "партия:" field played from the initial position.

#include <string>
#include <vector>

#include "tools/coursec/Course.h"

// Parses the moves of one "партия:" line ("1. e2-e4 e7-e5 2. Кg1-f3", ":" for a capture,
// "O-O" and "O-O-O", a promotion letter after the target, "+" or "#" after the move).
void ParseCourseMoves(const std::string& file, const std::string& value, int line,
                      std::vector<CourseMove>& moves, std::vector<CourseError>& errors);

// The pieces of the initial position, White's first.
std::vector<CoursePiece> InitialPosition();

// Plays the diagram's game from the initial position into its pieces and side to move. Refuses a
// move whose piece is not on its square, that is not the mover's, that captures nothing with ":"
// or something with "-", that reaches the last rank without a promotion letter. (Whether each
// move obeys the rules of the pieces is left to the engine, in the tests of the course.)
void PlayCourseGame(CourseDiagram& diagram, std::vector<CourseError>& errors);
