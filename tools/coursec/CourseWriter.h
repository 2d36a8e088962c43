// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns a parsed course into the bytes of the four course files and writes them.

#include <string>
#include <vector>

#include "tools/coursec/Course.h"

struct CourseFiles {
    std::string lessonIndex;   // "learinht.chs"
    std::string diagramIndex;  // "learinlt.chs"
    std::string texts;         // "learexmt.chs"
    std::string exercises;     // "learexrt.chs"
};

// Encodes a course text; refuses characters the encoding cannot store at their position.
// Returns the stored bytes with the terminator.
std::string EncodeCourseText(const CourseText& text, const std::string& file,
                             std::vector<CourseError>& errors);

// The four files of a course; refusals (texts, sizes beyond the formats, exercises that do not
// hold) go to errors.
CourseFiles BuildCourseFiles(const Course& course, std::vector<CourseError>& errors);

// Writes the four files into the folder; false (with the reason in `failure`) when one cannot
// be written. Each file is written beside its final name and then renamed over it.
bool WriteCourseFiles(const CourseFiles& files, const std::string& folder, std::string& failure);
