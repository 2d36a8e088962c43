// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two course files that stay open while the tutorial runs: the texts and diagrams
// ("learexmt.chs") and the diagram index ("learinlt.chs"). Pages are read from them on demand,
// located through the lesson index (TutorialIndex.h). Every offset is checked against the file
// it points into, so a damaged file yields a fault instead of a read elsewhere.

#include <cstdio>
#include <string>
#include <vector>

#include "tutorial/CourseFault.h"
#include "formats/TutorialDiagram.h"

class TutorialCourse {
public:
    TutorialCourse() = default;
    TutorialCourse(const TutorialCourse&) = delete;
    TutorialCourse& operator=(const TutorialCourse&) = delete;
    ~TutorialCourse() { Close(); }

    // Takes over two open streams; either may be null (the course is then not usable).
    void Open(std::FILE* texts, std::FILE* diagramIndex);
    void Close();

    // Checks the lesson texts' offsets and the diagram index's length against the lesson index.
    CourseFault CheckAgainstIndex();
    // lesson and diagram are 0-based and within the lesson index.
    CourseFault ReadLessonText(int lesson, std::vector<std::string>& lines);
    CourseFault ReadDiagram(int lesson, int diagram, TutorialDiagram& result);

private:
    bool SeekTexts(long offset);

    std::FILE* texts_ = nullptr;
    std::FILE* diagramIndex_ = nullptr;
    long textsSize_ = 0;
    long diagramIndexSize_ = 0;
};
