// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutorial/TutorialPage.h"

// Clears the page, then reads the optional lesson text before the diagram; the first fault ends
// the reading and leaves later parts empty.
CourseFault ReadTutorialPage(TutorialCourse& course, int lesson, int diagram, bool withLessonText,
                             TutorialPage& page) {
    page = {};
    if (withLessonText) {
        if (CourseFault fault = course.ReadLessonText(lesson, page.lessonText)) return fault;
        page.hasLessonText = true;
    }
    return course.ReadDiagram(lesson, diagram, page.diagram);
}
