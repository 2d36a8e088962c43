// SPDX-License-Identifier: GPL-3.0-or-later
// The course compiler: reads the course source folder and writes the four course files.
//
//     coursec SOURCE-FOLDER OUTPUT-FOLDER     compile; refusals name the file and line
//     coursec --preview SOURCE-FOLDER         print every text as the tutorial breaks it into lines

#include <cstdio>
#include <string>
#include <vector>

#include "tools/coursec/CourseParser.h"
#include "tools/coursec/CourseWriter.h"
#include "formats/TutorialLineBreaker.h"

namespace {

// Runs the compiler from the command line. Both modes load the folder and build the files in
// memory, and any refusal ends the run before something is printed as a preview or written. After
// that the preview sends each text through the tutorial's line breaker, while a normal run writes
// the files and prints a summary.
void PrintLines(const char* heading, const CourseText& text) {
    TutorialLineBreaker breaker;
    // Cyrillic letters of code page 1251 lie above 0x7F and would turn negative where char is
    // signed.
    for (char c : text.characters) breaker.Add(static_cast<unsigned char>(c));
    std::printf("%s\n", heading);
    for (const std::string& line : breaker.Finish()) std::printf("  |%s|\n", line.c_str());
}

void Preview(const Course& course) {
    for (std::size_t l = 0; l < course.lessons.size(); ++l) {
        const CourseLesson& lesson = course.lessons[l];
        // Printed numbers count from 1, the stored indexes from 0.
        PrintLines(("Урок " + std::to_string(l + 1)).c_str(), lesson.text);
        for (std::size_t d = 0; d < lesson.diagrams.size(); ++d) {
            const CourseDiagram& diagram = lesson.diagrams[d];
            PrintLines(("  Диаграмма " + std::to_string(d + 1)).c_str(), diagram.commentary);
            // A commentary heading is printed even for an empty text, a hint heading only when
            // there is a hint.
            if (!diagram.hint.characters.empty()) PrintLines("    Подсказка", diagram.hint);
        }
    }
}

int Usage() {
    std::fprintf(stderr, "usage: coursec SOURCE-FOLDER OUTPUT-FOLDER\n"
                         "       coursec --preview SOURCE-FOLDER\n");
    // Exit code 2 means wrong usage; refusals and failed writes give 1.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Both forms take exactly two arguments, so one count covers them.
    if (argc != 3) return Usage();
    const bool preview = std::string(argv[1]) == "--preview";

    Course course;
    std::vector<CourseError> errors;
    LoadCourseFolder(preview ? argv[2] : argv[1], course, errors);
    // Built for a preview too, because refusals of the encoding, such as a character that would
    // equal the terminator, are found only here.
    const CourseFiles files = BuildCourseFiles(course, errors);
    for (const CourseError& error : errors)
        std::fprintf(stderr, "%s\n", FormatCourseError(error).c_str());
    // A single refusal is enough to leave the output folder untouched.
    if (!errors.empty()) return 1;

    if (preview) {
        Preview(course);
        return 0;
    }
    std::string failure;
    if (!WriteCourseFiles(files, argv[2], failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    int diagrams = 0, exercises = 0;
    for (const CourseLesson& lesson : course.lessons)
        for (const CourseDiagram& diagram : lesson.diagrams) {
            ++diagrams;
            // The bool adds 1 for an exercise and 0 otherwise.
            exercises += diagram.IsExercise();
        }
    std::printf("coursec: %zu lessons, %d diagrams, %d exercises\n", course.lessons.size(),
                diagrams, exercises);
    return 0;
}
