// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutorial/TutorialMode.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/kestrune.h"
#include "files/LoadGameFiles.h"
#include "files/SaveGameFiles.h"
#include "formats/TutorialFormat.h"
#include "game/ComputerMove.h"
#include "game/GameState.h"
#include "game/NewGame.h"
#include "platform/MessageBox.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tutorial/ExerciseMode.h"
#include "tutorial/TutorialCourse.h"
#include "tutorial/TutorialIndex.h"
#include "tutorial/TutorialPage.h"
#include "window/DataFile.h"
#include "window/MainWindow.h"

int CurrentLesson = 0;
int CurrentDiagram = 0;
int ShownLesson = -1;
int ModeBeforeTutorial = GameModeOrdinary;
int AutosavedBeforeTutorial = 0;

namespace {

// The texts file and the diagram index, open while the tutorial runs.
TutorialCourse openCourse;

void ReportFault(const CourseFault& fault) {
    ui::ShowMessage(CourseFaultMessage(fault), "Внимание!", ui::Buttons::Ok, ui::Icon::Error,
                    MainWnd);
}

int DiagramsOf(int lesson) { return LessonDiagramCounts[lesson]; }

// A starting lesson or diagram the course does not have (a stored profile, or a diagram
// remembered without its lesson) goes back to the first one, as on the settings page.
void BringStartPageIntoCourse() {
    if (Opt[StartLesson] < 1 || Opt[StartLesson] > LessonCount) Opt[StartLesson] = 1;
    if (Opt[StartDiagram] < 1 || Opt[StartDiagram] > DiagramsOf(Opt[StartLesson] - 1))
        Opt[StartDiagram] = 1;
}

std::string Counter(const char* format, int number, int count) {
    char text[64];
    std::snprintf(text, sizeof text, format, number, count);
    return text;
}

void FillList(ui::ListBox box, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) box.AddString(line);
}

// The pictures of the four navigation buttons: an "end" picture where there is nowhere to go.
void SetNavigationBitmaps(ui::Dialog& dlg) {
    const int last = DiagramsOf(CurrentLesson) - 1;
    dlg.GetButton(IDC_PREV_DIAGRAM)
        .SetBitmap(CurrentDiagram == 0 || last == 0 ? IDB_NO_PREV_DIAGRAM : IDB_PREV_DIAGRAM);
    dlg.GetButton(IDC_NEXT_DIAGRAM)
        .SetBitmap(CurrentDiagram == last || last == 0 ? IDB_NO_NEXT_DIAGRAM : IDB_NEXT_DIAGRAM);
    dlg.GetButton(IDC_PREV_LESSON)
        .SetBitmap(CurrentLesson == 0 ? IDB_NO_PREV_LESSON : IDB_PREV_LESSON);
    dlg.GetButton(IDC_NEXT_LESSON)
        .SetBitmap(CurrentLesson == LessonCount - 1 ? IDB_NO_NEXT_LESSON : IDB_NEXT_LESSON);
}

// Back to the game: the mode and layout of before, the files closed, the game reloaded or a new
// one started. The lesson text box keeps its lines.
void RestoreGame() {
    GameMode = ModeBeforeTutorial;
    SetLayout(GameLayout);
    openCourse.Close();
    EndTutorialExercises();
    if (MainWnd) MainWnd->GetListBox(IDC_DIAGRAM_TEXT).ResetContent();
    PlaceWindow(GameLayout);
    const bool saved = AutosavedBeforeTutorial == 1;
    AutosavedBeforeTutorial = 0;
    // A saved game that cannot be loaded back would leave the last diagram on the board, with
    // no generators behind its pieces: a new game starts instead.
    if (!saved || !LoadGameUnderItsName()) ResetGame();
}

void Enter() {
    if (GameMode == GameModeTutorial || !MainWnd) return;
    if (LessonCount < 1) return ReportFault({LessonIndexFileName, TutorialIndexFault()});
    BringStartPageIntoCourse();

    if (Opt[SaveGameBeforeTutorial] != 0) {
        // A game that could not be saved stays on the board: the tutorial is not entered.
        if (!SaveGameUnderItsName()) return;
        AutosavedBeforeTutorial = 1;
    }
    std::FILE* texts = OpenDataFile(CourseTextsFileName, "rb");  // in this order, for the messages
    openCourse.Open(texts, OpenDataFile(DiagramIndexFileName, "rb"));

    // The course is checked before anything changes, so that a damaged one leaves the game as it is.
    TutorialPage firstPage;
    CourseFault fault = openCourse.CheckAgainstIndex();
    if (!fault)
        fault = ReadTutorialPage(openCourse, Opt[StartLesson] - 1, Opt[StartDiagram] - 1, true,
                                 firstPage);
    if (fault) {
        openCourse.Close();
        AutosavedBeforeTutorial = 0;
        return ReportFault(fault);
    }

    if (Opt[SaveGameBeforeTutorial] == 0) {
        // The game on the board is given up: it is not offered for saving later.
        How_Many_Steps = 0;
        SavedSteps = 0;
    }
    ClearOurArray();
    ModeBeforeTutorial = GameMode;
    GameMode = GameModeTutorial;
    SetLayout(TutorialLayout);
    CurrentLesson = Opt[StartLesson] - 1;
    CurrentDiagram = Opt[StartDiagram] - 1;
    PlaceWindow(TutorialLayout);
    MainWnd->GetSlider(IDC_LESSON_SLIDER).SetRange(0, LessonCount - 1);
    LoadTutorialExercises();
    ShowTutorialPage();
}

}  // namespace

void EnterTutorial() {
    // The computer's thinking belongs to the game; it goes on when the tutorial is not entered.
    const ComputerQuestion open = StopComputerThinking();
    Enter();
    if (GameMode != GameModeTutorial) AskAgain(open);
}

void LeaveTutorial() {
    if (GameMode != GameModeTutorial) return;
    if (Opt[RememberLesson] != 0) Opt[StartLesson] = CurrentLesson + 1;
    if (Opt[RememberDiagram] != 0) Opt[StartDiagram] = CurrentDiagram + 1;
    RestoreGame();
}

bool ShowTutorialPage() {
    if (GameMode != GameModeTutorial || !MainWnd) return false;
    ui::Dialog& dlg = *MainWnd;
    const bool newLesson = ShownLesson != CurrentLesson;
    TutorialPage page;
    if (CourseFault fault =
            ReadTutorialPage(openCourse, CurrentLesson, CurrentDiagram, newLesson, page)) {
        ReportFault(fault);
        RestoreGame();
        return false;
    }

    ClearOurArray();
    dlg.GetListBox(IDC_DIAGRAM_TEXT).ResetContent();
    if (newLesson) {
        dlg.GetListBox(IDC_LESSON_TEXT).ResetContent();
        FillList(dlg.GetListBox(IDC_LESSON_TEXT), page.lessonText);
        ShownLesson = CurrentLesson;
    }
    // The diagram slider gets the lesson's range before its position: a position beyond the
    // range of the lesson shown before would be cut back to it.
    dlg.GetSlider(IDC_DIAGRAM_SLIDER).SetRange(0, DiagramsOf(CurrentLesson) - 1, false);
    dlg.GetSlider(IDC_LESSON_SLIDER).SetPos(CurrentLesson);
    dlg.GetSlider(IDC_DIAGRAM_SLIDER).SetPos(CurrentDiagram);
    ShowLessonCounter();
    dlg.GetEdit(IDC_DIAGRAM_COUNTER)
        .SetText(Counter("Диаграмма %d из %d", CurrentDiagram + 1, DiagramsOf(CurrentLesson)));

    const TutorialDiagram& diagram = page.diagram;
    if (diagram.hasCommentary) FillList(dlg.GetListBox(IDC_DIAGRAM_TEXT), diagram.commentary);
    std::fill(std::begin(Chess_Board), std::end(Chess_Board), 0);
    for (const DiagramPiece& piece : diagram.pieces) Chess_Board[piece.square] = piece.code;
    ShowPageExercise(CurrentLesson, CurrentDiagram);
    for (Cnt = 0; Cnt < static_cast<int>(diagram.highlights.size()); ++Cnt)
        Array_Move_Figure[Cnt] = diagram.highlights[Cnt];

    SetNavigationBitmaps(dlg);
    DrawBoard();
    return true;
}

void ShowLessonCounter() {
    if (!MainWnd) return;
    MainWnd->GetEdit(IDC_LESSON_COUNTER)
        .SetText(Counter("Урок %d из %d", CurrentLesson + 1, LessonCount) +
                 LessonProgressText(CurrentLesson));
}

void NextLesson() {
    CurrentDiagram = 0;
    if (CurrentLesson < LessonCount - 1) ++CurrentLesson;
    ShowTutorialPage();
}

void PreviousLesson() {
    CurrentDiagram = 0;
    if (CurrentLesson > 0) --CurrentLesson;
    ShowTutorialPage();
}

void NextDiagram() {
    if (CurrentDiagram < DiagramsOf(CurrentLesson) - 1) ++CurrentDiagram;
    ShowTutorialPage();
}

void PreviousDiagram() {
    if (CurrentDiagram > 0) --CurrentDiagram;
    ShowTutorialPage();
}

void LessonSliderReleased() {
    if (GameMode != GameModeTutorial || !MainWnd) return;
    CurrentLesson = std::clamp(MainWnd->GetSlider(IDC_LESSON_SLIDER).GetPos(), 0,
                               static_cast<int>(LessonCount) - 1);
    CurrentDiagram = 0;
    ShowTutorialPage();
}

void DiagramSliderReleased() {
    if (GameMode != GameModeTutorial || !MainWnd) return;
    CurrentDiagram = std::clamp(MainWnd->GetSlider(IDC_DIAGRAM_SLIDER).GetPos(), 0,
                                DiagramsOf(CurrentLesson) - 1);
    ShowTutorialPage();
}
