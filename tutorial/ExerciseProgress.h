// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which exercises of the course the user has solved, kept in the settings store beside the
// settings profiles (key "Software\Tavlorex\Tutorial", value "Solved": the ids in hexadecimal,
// separated by blanks). Ids the course no longer has stay, harmlessly.

#include <cstdint>
#include <set>

// Reads the solved exercises from the store; none when the value is missing or unreadable.
std::set<std::uint32_t> LoadSolvedExercises();
// Adds one and writes the whole set back; false when the store could not be written.
bool StoreSolvedExercise(std::set<std::uint32_t>& solved, std::uint32_t id);
