// SPDX-License-Identifier: GPL-3.0-or-later
// The three course files: input the lesson index, the texts and diagrams and the diagram index,
// the first two preceded by their lengths (fuzz::SplitByLengths). The
// index is read, the course checked against it, then every lesson text and diagram it names
// (a bounded number of them) is read.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "tutorial/TutorialCourse.h"
#include "tutorial/TutorialIndex.h"

namespace {

std::FILE* Open(const char* name, const std::string& bytes) {
    const std::filesystem::path path = fuzz::ScratchFolder() / name;
    fuzz::WriteFile(path, bytes);
    return std::fopen(path.c_str(), "rb");
}

constexpr int kMostPagesRead = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::SplitByLengths(data, size, 3);
    std::FILE* index = Open("learinht.chs", parts[0]);
    ParseTutorialIndex(index);
    std::fclose(index);
    if (LessonCount > 0) {
        TutorialCourse course;
        course.Open(Open("learexmt.chs", parts[1]), Open("learinlt.chs", parts[2]));
        if (!course.CheckAgainstIndex()) {
            int pages = 0;
            for (int lesson = 0; lesson < LessonCount && pages < kMostPagesRead; ++lesson) {
                std::vector<std::string> lines;
                if (course.ReadLessonText(lesson, lines)) break;
                for (int diagram = 0;
                     diagram < LessonDiagramCounts[lesson] && pages < kMostPagesRead;
                     ++diagram, ++pages) {
                    TutorialDiagram page;
                    if (course.ReadDiagram(lesson, diagram, page)) break;
                }
            }
        }
    }
    FreeTutorialIndex();
    return 0;
}
