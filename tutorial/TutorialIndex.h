// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson index, read from "learinht.chs" once at start-up and kept until the program ends.
// The settings page reads LessonCount and LessonDiagramCounts to bound the starting lesson and
// diagram.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Number of lessons; 0 when the index file is unusable (TutorialIndexFault says why).
extern std::int32_t LessonCount;
// Per lesson, LessonCount + 1 entries: the offset of its text in "learexmt.chs" and its number
// of diagrams (at least 1 in a usable index). The extra entry is 0.
extern std::vector<std::int32_t> LessonTextOffsets;
extern std::vector<std::int16_t> LessonDiagramCounts;

// Opens "learinht.chs" from the working folder and reads it into the index.
void ReadTutorialIndex();
// Reads the index from an open lesson index file. An unusable index (too short, no lessons, a
// lesson without diagrams) leaves LessonCount 0 and sets the fault.
void ParseTutorialIndex(std::FILE* file);
// Why the index read at start-up cannot be used, in Russian; empty when it can.
const std::string& TutorialIndexFault();
// Frees the index at the end of the program.
void FreeTutorialIndex();
