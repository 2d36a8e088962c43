// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/coursec/Course.h"

std::string FormatCourseError(const CourseError& error) {
    if (error.file.empty()) return "курс: " + error.message;
    if (error.line == 0) return error.file + ": " + error.message;
    return error.file + ":" + std::to_string(error.line) + ": " + error.message;
}
