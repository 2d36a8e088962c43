// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises of the course checked with the engine and turned into their records.

#include <vector>

#include "tools/coursec/Course.h"
#include "formats/ExerciseFile.h"

// The record of the diagram's exercise (lesson and diagram left 0). Refuses a line that is not
// legal move by move with its "+" and "#" marks, that ends with the program's move, an
// alternative that does not solve where the course's move does (an alternative to a mate must
// mate; one to an earlier move must leave the rest of the line sound), and a start without the
// side to move. Where the course's move mates, every mating move is accepted.
Exercise BuildExercise(const CourseDiagram& diagram, std::vector<CourseError>& errors);
