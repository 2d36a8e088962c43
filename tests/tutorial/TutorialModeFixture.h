// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window in a temporary working folder whose course is the small fixture course
// (or a damaged copy of it), for the tests of the tutorial mode.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/kestrune.h"
#include "platform/testing/ScriptedUser.h"
#include "res/resource.h"
#include "tests/app/MainWindowFixture.h"
#include "tools/coursec/CourseParser.h"
#include "tools/coursec/CourseWriter.h"
#include "tutorial/TutorialMode.h"

class TutorialModeTest : public MainWindowTest {
protected:
    // The fixture course compiled: lesson 1 with two diagrams, lesson 2 with one.
    static CourseFiles FixtureCourse(const char* folder = TUTORIAL_FIXTURE_DIR) {
        Course course;
        std::vector<CourseError> errors;
        LoadCourseFolder(folder, course, errors);
        CourseFiles files = BuildCourseFiles(course, errors);
        for (const CourseError& error : errors) ADD_FAILURE() << FormatCourseError(error);
        return files;
    }

    void InstallCourse(const CourseFiles& files) {
        WriteFile("learinht.chs", files.lessonIndex);
        WriteFile("learinlt.chs", files.diagramIndex);
        WriteFile("learexmt.chs", files.texts);
        WriteFile("learexrt.chs", files.exercises);
    }

    // Starts the window over the fixture course with the tutorial's settings at their defaults.
    CChessDlg& StartWithFixture(const CourseFiles& files = FixtureCourse()) {
        InstallCourse(files);
        for (int index : {9, 10, 11, 12, 22, 23, 24}) Opt[index] = 1;
        ShownLesson = -1;
        AutosavedBeforeTutorial = 0;
        return Start();
    }

    void TearDown() override {
        LeaveIfInside();
        MainWindowTest::TearDown();
    }

    // A test that stops inside the tutorial leaves it, so that no course file stays open.
    void LeaveIfInside() {
        if (dlg && GameMode == GameModeTutorial) ui::test::SendCommand(*dlg, IDC_LEAVE_TUTORIAL);
    }

    void Command(int id) { ui::test::SendCommand(*dlg, id); }
    std::vector<std::string> Lines(int listBoxId) {
        std::vector<std::string> lines;
        ui::ListBox box = dlg->GetListBox(listBoxId);
        for (int i = 0; i < box.GetCount(); ++i) lines.push_back(box.GetItemText(i));
        return lines;
    }
    int Bitmap(int buttonId) { return dlg->GetButton(buttonId).BitmapId(); }
};
