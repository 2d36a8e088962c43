// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CTutorialPage.h"

#include "engine/kestrune.h"
#include "game/GameState.h"
#include "res/resource.h"
#include "settings/EditValue.h"
#include "settings/OptionIndex.h"
#include "tutorial/TutorialIndex.h"

namespace {

// Number of diagrams of lesson k (counted from 1); 0 for a lesson the course does not have.
int DiagramsOfLesson(int k) {
    if (k < 1 || k > LessonCount || static_cast<std::size_t>(k - 1) >= LessonDiagramCounts.size())
        return 0;
    return LessonDiagramCounts[k - 1];
}

// A start diagram beyond its lesson (left there when only the diagram was remembered, or when
// the lesson changes) goes back to the lesson's first diagram.
void KeepStartDiagramInLesson() {
    if (Opt[StartDiagram] < 1 || Opt[StartDiagram] > DiagramsOfLesson(Opt[StartLesson]))
        Opt[StartDiagram] = 1;
}

}  // namespace

CTutorialPage::CTutorialPage() : SettingsPage(IDD_PAGE_TUTORIAL) {
    BindCheckBox(IDC_TU_AUTOSAVE, SaveGameBeforeTutorial);
    BindCheckBox(IDC_TU_FAST_LESSONS, FastLessonNavigation);
    BindCheckBox(IDC_TU_REMEMBER_LESSON, RememberLesson);
    BindCheckBox(IDC_TU_REMEMBER_DIAGRAM, RememberDiagram);
    BindCheckBox(IDC_TU_FAST_DIAGRAMS, FastDiagramNavigation);
    HandleEditChange(IDC_TU_LESSON, [this] { OnLessonChanged(); });
    HandleUpDownDelta(IDC_TU_LESSON_SPIN, [this](int delta) {
        return StepEditValue(*this, IDC_TU_LESSON, delta, Opt[StartLesson], 1, LessonCount);
    });
    HandleEditChange(IDC_TU_DIAGRAM, [this] {
        if (LessonCount > 0)
            ValidateEditValue(*this, IDC_TU_DIAGRAM, Opt[StartDiagram], 0,
                              DiagramsOfLesson(Opt[StartLesson]) + 1);
    });
    HandleUpDownDelta(IDC_TU_DIAGRAM_SPIN, [this](int delta) {
        return StepEditValue(*this, IDC_TU_DIAGRAM, delta, Opt[StartDiagram], 1,
                             DiagramsOfLesson(Opt[StartLesson]));
    });
}

void CTutorialPage::OnLessonChanged() {
    if (LessonCount == 0) return;  // no usable course: nothing to check against
    ValidateEditValue(*this, IDC_TU_LESSON, Opt[StartLesson], 0, LessonCount + 1);
    const int diagrams = DiagramsOfLesson(Opt[StartLesson]);
    KeepStartDiagramInLesson();
    // Showing the text runs the diagram field's check, so a one-diagram lesson sets 1.
    ShowEditValue(*this, IDC_TU_DIAGRAM, diagrams == 1 ? 1 : Opt[StartDiagram]);
    GetControl(IDC_TU_DIAGRAM).Enable(diagrams > 1);
    GetControl(IDC_TU_DIAGRAM_SPIN).Enable(diagrams > 1);
}

bool CTutorialPage::OnInitDialog() {
    ShowCheckBoxes();
    if (LessonCount > 0) {
        if (Opt[StartLesson] < 1 || Opt[StartLesson] > LessonCount) Opt[StartLesson] = 1;
        KeepStartDiagramInLesson();
    }
    ShowEditValue(*this, IDC_TU_LESSON, Opt[StartLesson]);
    ShowEditValue(*this, IDC_TU_DIAGRAM, Opt[StartDiagram]);
    const bool running = GameMode == GameModeTutorial;
    for (int id : {IDC_TU_AUTOSAVE, IDC_TU_FAST_LESSONS, IDC_TU_REMEMBER_LESSON, IDC_TU_LESSON,
                   IDC_TU_REMEMBER_DIAGRAM, IDC_TU_FAST_DIAGRAMS, IDC_TU_LESSON_SPIN})
        GetControl(id).Enable(!running);
    if (LessonCount == 0) {  // without a usable course there is no lesson to choose
        GetControl(IDC_TU_LESSON).Enable(false);
        GetControl(IDC_TU_LESSON_SPIN).Enable(false);
    }
    const bool severalDiagrams = DiagramsOfLesson(Opt[StartLesson]) > 1;
    GetControl(IDC_TU_DIAGRAM).Enable(!running && severalDiagrams);
    GetControl(IDC_TU_DIAGRAM_SPIN).Enable(!running && severalDiagrams);
    return true;
}
