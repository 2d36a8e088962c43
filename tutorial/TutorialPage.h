// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One page of the tutorial read from the open course files: the lesson's text (when it is to be
// shown anew) and the diagram.

#include <string>
#include <vector>

#include "tutorial/CourseFault.h"
#include "tutorial/TutorialCourse.h"
#include "formats/TutorialDiagram.h"

struct TutorialPage {
    bool hasLessonText = false;  // the lesson text was read (the lesson changed)
    std::vector<std::string> lessonText;
    TutorialDiagram diagram;
};

// Reads the page of the lesson and diagram (0-based, within the lesson index); the lesson text
// only when `withLessonText`. Nothing is shown: a damaged page changes nothing on the screen.
CourseFault ReadTutorialPage(TutorialCourse& course, int lesson, int diagram, bool withLessonText,
                             TutorialPage& page);
