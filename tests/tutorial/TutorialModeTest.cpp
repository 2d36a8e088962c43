// SPDX-License-Identifier: GPL-3.0-or-later
// The tutorial mode of the main window: entering, the page shown, navigation, leaving.

#include <algorithm>
#include <filesystem>

#include "TutorialModeFixture.h"
#include "app/Caption.h"
#include "game/GameState.h"
#include "res/Accelerators.h"
#include "tests/support/FileBytes.h"
#include "tools/coursec/CourseParser.h"
#include "formats/TournamentFileFormat.h"
#include "tournament/TournamentState.h"

namespace {

using tavlorex::test::ReadBytes;

// The blank at which a line was broken stays at its end, so the strings must match to the last
// blank.
const std::vector<std::string> kLesson1 = {"Первый урок. Ладья ходит по ",
                                           "горизонталям и вертикалям,", " (как по линейке)."};
// The empty second line is part of the lesson text and is expected in the list box too.
const std::vector<std::string> kLesson2 = {"Второй урок без лишних слов.", ""};

TEST_F(TutorialModeTest, F7OpensTheFirstPageInTheTallerTutorialWindow) {
    StartWithFixture();
    ui::test::PressKey(*dlg, res::KeyF7);

    EXPECT_EQ(GameMode, GameModeTutorial);
    // 0 stands for an ordinary game; the tournament test at the end expects 1.
    EXPECT_EQ(ModeBeforeTutorial, 0);
    EXPECT_EQ(dlg->WindowRect().Width(), 590);
    EXPECT_EQ(dlg->WindowRect().Height(), 540);
    EXPECT_EQ(dlg->Title(), "Tavlorex -  обучающий режим");
    for (int id :
         {IDC_PREV_LESSON, IDC_NEXT_LESSON, IDC_PREV_DIAGRAM, IDC_NEXT_DIAGRAM, IDC_LEAVE_TUTORIAL,
          IDC_LESSON_SLIDER, IDC_DIAGRAM_SLIDER, IDC_LESSON_COUNTER, IDC_DIAGRAM_COUNTER})
        EXPECT_TRUE(dlg->GetControl(id).IsVisible()) << id;
    for (int id : {IDC_TAKE_BACK, IDC_RESIGN, IDC_SIDE_TO_MOVE, IDC_MOVE_LIST})
        EXPECT_FALSE(dlg->GetControl(id).IsVisible()) << id;
    // Commands that would start, save or load a game are off while the board shows diagrams, and
    // so is the command that enters the tutorial.
    for (int command : {ID_NEW_GAME, ID_SAVE_GAME, ID_LOAD_GAME, ID_TUTORIAL, ID_NEW_TOURNAMENT,
                        ID_LOAD_TOURNAMENT})
        EXPECT_FALSE(dlg->IsMenuItemEnabled(command)) << command;

    EXPECT_EQ(dlg->GetEdit(IDC_LESSON_COUNTER).Text(), "Урок 1 из 2");
    EXPECT_EQ(dlg->GetEdit(IDC_DIAGRAM_COUNTER).Text(), "Диаграмма 1 из 2");
    EXPECT_EQ(Lines(IDC_LESSON_TEXT), kLesson1);
    EXPECT_EQ(Lines(IDC_DIAGRAM_TEXT),
              (std::vector<std::string>{"Ладья с поля d4 достает четырнадцать ", "полей."}));
    // Slider positions count from 0, so two lessons, like two diagrams, give a maximum of 1.
    EXPECT_EQ(dlg->GetSlider(IDC_LESSON_SLIDER).GetRangeMax(), 1);
    EXPECT_EQ(dlg->GetSlider(IDC_DIAGRAM_SLIDER).GetRangeMax(), 1);

    // the board holds the diagram's rook alone, the target list its 15 squares
    for (int square = 0; square < 64; ++square)
        EXPECT_EQ(Chess_Board[square], square == 35 ? 7 : 0) << square;
    // First the d file from d1 (59) up to d8 (3), then the fourth rank from a4 (32) to h4 (39)
    // without d4, which has already been listed. That is 8 + 7 = 15: the fourteen squares the
    // commentary speaks of and the rook's own.
    const std::vector<int> marked = {59, 51, 43, 35, 27, 19, 11, 3, 32, 33, 34, 36, 37, 38, 39};
    EXPECT_TRUE(std::equal(marked.begin(), marked.end(), Array_Move_Figure));
    // Places after the last marked square hold -1, up to the limit of 29 highlights a diagram can
    // have.
    EXPECT_TRUE(
        std::all_of(Array_Move_Figure + 15, Array_Move_Figure + 29, [](int s) { return s == -1; }));
    EXPECT_EQ(Cnt, 15);
    // a marked square is framed in the target colour (0x0033FF by default), whatever Opt[4] says
    EXPECT_EQ(ui::test::ClientPixel(*dlg, 40 + 40 * 3, 40 + 40 * 7),
              0x0033FFu);  // d1, top-left pixel
}

// One action and the page expected after it. Lesson and diagram count from 0, while the counters
// on the screen count from 1.
struct NavigationStep {
    const char* name;
    std::function<void(ui::test::DialogDriver&)> act;
    int lesson, diagram;
    int prevLesson, nextLesson, prevDiagram, nextDiagram;  // bitmaps on the four buttons
};

TEST_F(TutorialModeTest, NavigationStopsAtBothEndsAndShowsTheEndPictures) {
    StartWithFixture();
    Command(ID_TUTORIAL);
    using D = ui::test::DialogDriver;
    // The steps run in one window, and each begins on the page where the one before it ended, so
    // their order matters. Lesson 2 has a single diagram, which is first and last at once and
    // shows the end picture on both diagram buttons.
    const std::vector<NavigationStep> steps = {
        {"start", [](D&) {}, 0, 0, IDB_NO_PREV_LESSON, IDB_NEXT_LESSON, IDB_NO_PREV_DIAGRAM,
         IDB_NEXT_DIAGRAM},
        {"previous diagram at the first", [](D& d) { d.Click(IDC_PREV_DIAGRAM); }, 0, 0,
         IDB_NO_PREV_LESSON, IDB_NEXT_LESSON, IDB_NO_PREV_DIAGRAM, IDB_NEXT_DIAGRAM},
        {"previous lesson at the first", [](D& d) { d.Click(IDC_PREV_LESSON); }, 0, 0,
         IDB_NO_PREV_LESSON, IDB_NEXT_LESSON, IDB_NO_PREV_DIAGRAM, IDB_NEXT_DIAGRAM},
        {"next diagram", [](D& d) { d.Click(IDC_NEXT_DIAGRAM); }, 0, 1, IDB_NO_PREV_LESSON,
         IDB_NEXT_LESSON, IDB_PREV_DIAGRAM, IDB_NO_NEXT_DIAGRAM},
        {"next diagram at the last", [](D& d) { d.Click(IDC_NEXT_DIAGRAM); }, 0, 1,
         IDB_NO_PREV_LESSON, IDB_NEXT_LESSON, IDB_PREV_DIAGRAM, IDB_NO_NEXT_DIAGRAM},
        {"next lesson starts at its first diagram", [](D& d) { d.Click(IDC_NEXT_LESSON); }, 1, 0,
         IDB_PREV_LESSON, IDB_NO_NEXT_LESSON, IDB_NO_PREV_DIAGRAM, IDB_NO_NEXT_DIAGRAM},
        {"next lesson at the last", [](D& d) { d.Click(IDC_NEXT_LESSON); }, 1, 0, IDB_PREV_LESSON,
         IDB_NO_NEXT_LESSON, IDB_NO_PREV_DIAGRAM, IDB_NO_NEXT_DIAGRAM},
        {"next diagram of a single one", [](D& d) { d.Click(IDC_NEXT_DIAGRAM); }, 1, 0,
         IDB_PREV_LESSON, IDB_NO_NEXT_LESSON, IDB_NO_PREV_DIAGRAM, IDB_NO_NEXT_DIAGRAM},
        {"previous lesson", [](D& d) { d.Click(IDC_PREV_LESSON); }, 0, 0, IDB_NO_PREV_LESSON,
         IDB_NEXT_LESSON, IDB_NO_PREV_DIAGRAM, IDB_NEXT_DIAGRAM},
        {"diagram slider", [](D& d) { d.SlideTo(IDC_DIAGRAM_SLIDER, 1); }, 0, 1, IDB_NO_PREV_LESSON,
         IDB_NEXT_LESSON, IDB_PREV_DIAGRAM, IDB_NO_NEXT_DIAGRAM},
        {"lesson slider starts at the first diagram", [](D& d) { d.SlideTo(IDC_LESSON_SLIDER, 1); },
         1, 0, IDB_PREV_LESSON, IDB_NO_NEXT_LESSON, IDB_NO_PREV_DIAGRAM, IDB_NO_NEXT_DIAGRAM},
        {"previous diagram at the first of a single one", [](D& d) { d.Click(IDC_PREV_DIAGRAM); },
         1, 0, IDB_PREV_LESSON, IDB_NO_NEXT_LESSON, IDB_NO_PREV_DIAGRAM, IDB_NO_NEXT_DIAGRAM},
    };
    ui::test::DialogDriver driver(*dlg);
    for (const NavigationStep& step : steps) {
        step.act(driver);
        // The fixture course has two diagrams in lesson 1 and one in lesson 2.
        const int diagrams = step.lesson == 0 ? 2 : 1;
        EXPECT_EQ(CurrentLesson, step.lesson) << step.name;
        EXPECT_EQ(CurrentDiagram, step.diagram) << step.name;
        EXPECT_EQ(dlg->GetEdit(IDC_LESSON_COUNTER).Text(),
                  "Урок " + std::to_string(step.lesson + 1) + " из 2")
            << step.name;
        EXPECT_EQ(dlg->GetEdit(IDC_DIAGRAM_COUNTER).Text(), "Диаграмма " +
                                                                std::to_string(step.diagram + 1) +
                                                                " из " + std::to_string(diagrams))
            << step.name;
        EXPECT_EQ(dlg->GetSlider(IDC_LESSON_SLIDER).GetPos(), step.lesson) << step.name;
        EXPECT_EQ(dlg->GetSlider(IDC_DIAGRAM_SLIDER).GetPos(), step.diagram) << step.name;
        // For the single diagram of lesson 2 the range shrinks to 0.
        EXPECT_EQ(dlg->GetSlider(IDC_DIAGRAM_SLIDER).GetRangeMax(), diagrams - 1) << step.name;
        EXPECT_EQ(Lines(IDC_LESSON_TEXT), step.lesson == 0 ? kLesson1 : kLesson2) << step.name;
        EXPECT_EQ(Bitmap(IDC_PREV_LESSON), step.prevLesson) << step.name;
        EXPECT_EQ(Bitmap(IDC_NEXT_LESSON), step.nextLesson) << step.name;
        EXPECT_EQ(Bitmap(IDC_PREV_DIAGRAM), step.prevDiagram) << step.name;
        EXPECT_EQ(Bitmap(IDC_NEXT_DIAGRAM), step.nextDiagram) << step.name;
        EXPECT_EQ(Bitmap(IDC_LEAVE_TUTORIAL), IDB_LEAVE_TUTORIAL) << step.name;
    }
}

// A thumb moved without the mouse letting go (as the arrow keys move it) changes no page.
TEST_F(TutorialModeTest, AThumbMovedWithoutReleaseLeavesThePage) {
    StartWithFixture();
    Command(ID_TUTORIAL);
    // SetPos moves the thumb alone, unlike SlideTo in the navigation test, which does turn the
    // page.
    dlg->GetSlider(IDC_LESSON_SLIDER).SetPos(1);
    dlg->GetSlider(IDC_DIAGRAM_SLIDER).SetPos(1);
    EXPECT_EQ(CurrentLesson, 0);
    EXPECT_EQ(CurrentDiagram, 0);
    EXPECT_EQ(dlg->GetEdit(IDC_LESSON_COUNTER).Text(), "Урок 1 из 2");
    EXPECT_EQ(dlg->GetEdit(IDC_DIAGRAM_COUNTER).Text(), "Диаграмма 1 из 2");
    EXPECT_EQ(Lines(IDC_LESSON_TEXT), kLesson1);

    // The page is already the first, so this click moves nowhere. The thumbs return to 0 because
    // the page is shown again, not because another one was chosen.
    ui::test::DialogDriver(*dlg).Click(IDC_PREV_DIAGRAM);  // the next page puts the thumbs back
    EXPECT_EQ(dlg->GetSlider(IDC_LESSON_SLIDER).GetPos(), 0);
    EXPECT_EQ(dlg->GetSlider(IDC_DIAGRAM_SLIDER).GetPos(), 0);
}

TEST_F(TutorialModeTest, MissingCourseFilesAreAskedForInTurn) {
    // The compiled course is kept so that the answers below can write back the very bytes that
    // were removed.
    const CourseFiles course = FixtureCourse();
    StartWithFixture(course);
    // The files are removed after StartWithFixture, which has just installed them.
    RemoveFile("learexmt.chs");
    RemoveFile("learinlt.chs");
    // Each retry restores just the file named in its message. The tutorial therefore has to look
    // again after every answer, and it asks for the texts file before the diagram index.
    user->AnswerMessage(ui::AnswerRetry,
                        "Файл learexmt.chs не существует или занят другим приложением.",
                        [&] { WriteFile("learexmt.chs", course.texts); })
        .AnswerMessage(ui::AnswerRetry,
                       "Файл learinlt.chs не существует или занят другим приложением.",
                       [&] { WriteFile("learinlt.chs", course.diagramIndex); });
    Command(ID_TUTORIAL);
    EXPECT_EQ(GameMode, GameModeTutorial);
    EXPECT_EQ(dlg->GetEdit(IDC_LESSON_COUNTER).Text(), "Урок 1 из 2");
}

TEST_F(TutorialModeTest, SlidersFollowTheirSettings) {
    StartWithFixture();
    // The two settings differ, so a slider that followed the other one's setting would be noticed.
    // They are set before entering, and after StartWithFixture, which turns both on.
    Opt[10] = 0;
    Opt[24] = 1;
    Command(ID_TUTORIAL);
    EXPECT_FALSE(dlg->GetControl(IDC_LESSON_SLIDER).IsEnabled());
    EXPECT_TRUE(dlg->GetControl(IDC_DIAGRAM_SLIDER).IsEnabled());
}

// A line of our own in the lesson text box: a page that fills the box anew drops it.
const std::string kMarker = "(пометка теста)";

// The marker tells a box left alone from one filled again with the same lines, which a comparison
// of the lesson text could not do.
TEST_F(TutorialModeTest, TheLessonTextIsFilledAnewOnlyWhenTheLessonChanges) {
    StartWithFixture();
    Command(ID_TUTORIAL);
    dlg->GetListBox(IDC_LESSON_TEXT).AddString(kMarker);
    ui::test::DialogDriver driver(*dlg);

    driver.Click(IDC_NEXT_DIAGRAM);
    EXPECT_EQ(Lines(IDC_LESSON_TEXT).back(), kMarker);
    EXPECT_TRUE(Lines(IDC_DIAGRAM_TEXT).empty());  // the second diagram has no commentary
    // At the first lesson this button still leads back to diagram 1, so the commentary returns
    // with its two lines while the lesson box is not touched.
    driver.Click(IDC_PREV_LESSON);                 // the same lesson again, from its first diagram
    EXPECT_EQ(Lines(IDC_LESSON_TEXT).back(), kMarker);
    EXPECT_EQ(Lines(IDC_DIAGRAM_TEXT).size(), 2u);

    // Going to lesson 2 and back changes the lesson twice, so the box is filled anew and the
    // marker is gone.
    driver.Click(IDC_NEXT_LESSON);
    driver.Click(IDC_PREV_LESSON);
    EXPECT_EQ(Lines(IDC_LESSON_TEXT), kLesson1);
}

// The number of the lesson last shown outlives a leave, so its text is not loaded again on the
// next entry. StartWithFixture sets that number to -1, which makes the first entry fill the box.
TEST_F(TutorialModeTest, ReenteringAtTheShownLessonKeepsItsText) {
    StartWithFixture();
    Command(ID_TUTORIAL);
    ui::test::DialogDriver(*dlg).Click(IDC_LEAVE_TUTORIAL);
    EXPECT_EQ(Lines(IDC_LESSON_TEXT), kLesson1);   // the lesson box keeps its lines
    EXPECT_TRUE(Lines(IDC_DIAGRAM_TEXT).empty());  // the commentary box is emptied
    dlg->GetListBox(IDC_LESSON_TEXT).AddString(kMarker);
    Command(ID_TUTORIAL);
    EXPECT_EQ(Lines(IDC_LESSON_TEXT).back(), kMarker);
}

// The first pair holds the settings tried, the second the start page expected from them, counted
// from 1.
struct RememberCase {
    int rememberLesson, rememberDiagram;
    int startLessonAfter,
        startDiagramAfter;  // Opt[11], Opt[22] after leaving at lesson 1, diagram 2
};

TEST_F(TutorialModeTest, LeavingRemembersThePageAsTheSettingsSay) {
    // The lesson is 1 in each row because the tutorial is left in lesson 1. The diagram becomes 2
    // just where rememberDiagram is 1, even if the lesson is not remembered.
    const std::vector<RememberCase> cases = {
        {1, 1, 1, 2}, {0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 1, 2}};
    StartWithFixture();
    for (const RememberCase& c : cases) {
        // A case may leave Opt[22] at 2, so both start values go back to 1 before the next one is
        // tried.
        Opt[11] = Opt[22] = 1;
        Opt[12] = c.rememberLesson;
        Opt[23] = c.rememberDiagram;
        Command(ID_TUTORIAL);
        ui::test::DialogDriver(*dlg).Click(IDC_NEXT_DIAGRAM);
        ui::test::DialogDriver(*dlg).Click(IDC_LEAVE_TUTORIAL);
        EXPECT_EQ(Opt[11], c.startLessonAfter) << c.rememberLesson << c.rememberDiagram;
        EXPECT_EQ(Opt[22], c.startDiagramAfter) << c.rememberLesson << c.rememberDiagram;
        Command(ID_TUTORIAL);  // opens where the settings now point
        // The settings count from 1, CurrentLesson and CurrentDiagram from 0.
        EXPECT_EQ(CurrentLesson, c.startLessonAfter - 1);
        EXPECT_EQ(CurrentDiagram, c.startDiagramAfter - 1);
        ui::test::DialogDriver(*dlg).Click(IDC_LEAVE_TUTORIAL);
    }
}

TEST_F(TutorialModeTest, AStartPageBeyondTheCourseIsBroughtIntoIt) {
    struct Case {
        int lesson, diagram, shownLesson, shownDiagram;
    };
    // a remembered diagram 2 with lesson 2 chosen later (lesson 2 has one diagram); stored
    // profiles naming pages the course does not have: the first page instead
    const std::vector<Case> cases = {{2, 2, 2, 1}, {999, 2, 1, 2}, {1, 999, 1, 1}, {0, 0, 1, 1}};
    StartWithFixture();
    for (const Case& c : cases) {
        Opt[11] = c.lesson;
        Opt[22] = c.diagram;
        Command(ID_TUTORIAL);
        EXPECT_EQ(CurrentLesson + 1, c.shownLesson) << c.lesson << "/" << c.diagram;
        EXPECT_EQ(CurrentDiagram + 1, c.shownDiagram) << c.lesson << "/" << c.diagram;
        // The corrected numbers are written back to the settings on entering, before any leave.
        EXPECT_EQ(Opt[11], c.shownLesson);
        EXPECT_EQ(Opt[22], c.shownDiagram);
        EXPECT_EQ(dlg->GetSlider(IDC_DIAGRAM_SLIDER).GetPos(), CurrentDiagram);
        ui::test::DialogDriver(*dlg).Click(IDC_LEAVE_TUTORIAL);
    }
}

TEST_F(TutorialModeTest, WithoutSavingTheGameIsGivenUpAndANewOneStartsOnLeaving) {
    StartWithFixture();
    // With this option at 0 the game is not saved on entering.
    Opt[9] = 0;
    CommonRemove(52, 36);  // a changed position, counted as three half-moves made
    How_Many_Steps = SavedSteps = 3;
    Command(ID_TUTORIAL);
    // Both counters are cleared on entering, not on leaving.
    EXPECT_EQ(How_Many_Steps, 0);
    EXPECT_EQ(SavedSteps, 0);
    EXPECT_EQ(AutosavedBeforeTutorial, 0);
    EXPECT_FALSE(std::filesystem::exists("position.chp"));

    ui::test::DialogDriver(*dlg).Click(IDC_LEAVE_TUTORIAL);
    EXPECT_EQ(GameMode, GameModeOrdinary);
    // The pawn is on e2 (52) again and e4 (36) is empty, so the changed position did not survive
    // the visit.
    EXPECT_EQ(Chess_Board[52], 1);  // the initial position of a new game
    EXPECT_EQ(Chess_Board[36], 0);
    EXPECT_TRUE(dlg->GetControl(IDC_TAKE_BACK).IsVisible());
    EXPECT_FALSE(dlg->GetControl(IDC_LEAVE_TUTORIAL).IsVisible());
    EXPECT_EQ(dlg->WindowRect().Height(), 450);
    EXPECT_TRUE(dlg->IsMenuItemEnabled(ID_TUTORIAL));
    EXPECT_EQ(dlg->Title(), "Tavlorex - position");
    EXPECT_TRUE(user->Messages().empty());  // nothing asked about the game given up
}

// e2-e4 on the board, by two clicks.
void PlayE2E4(CChessDlg& dlg) {
    // The first click picks e2 and the second puts the pawn on e4: the board begins at 40, squares
    // are 40 wide, and 20 more reaches the middle.
    ui::test::ClickAt(dlg, 40 + 40 * 4 + 20, 40 + 40 * 6 + 20);
    ui::test::ClickAt(dlg, 40 + 40 * 4 + 20, 40 + 40 * 4 + 20);
    // A failure here ends this helper but not the test that called it.
    ASSERT_EQ(How_Many_Steps, 1);
}

TEST_F(TutorialModeTest, TheGameSavedOnEnteringComesBackOnLeaving) {
    StartWithFixture();
    PlayE2E4(*dlg);
    Command(ID_TUTORIAL);
    // This mark is what tells a leave to bring the saved game back; it is set on entering and
    // cleared again on leaving.
    EXPECT_EQ(AutosavedBeforeTutorial, 1);
    // The saved step count matches the one half-move played, so the game counts as saved.
    EXPECT_EQ(SavedSteps, 1);
    EXPECT_TRUE(std::filesystem::exists("position.chp"));
    EXPECT_TRUE(user->Messages().empty());

    ui::test::DialogDriver(*dlg).Click(IDC_LEAVE_TUTORIAL);
    EXPECT_EQ(AutosavedBeforeTutorial, 0);
    EXPECT_EQ(GameMode, GameModeOrdinary);
    EXPECT_EQ(How_Many_Steps, 1);
    EXPECT_EQ(BlackOrWhite, 0);
    EXPECT_EQ(Chess_Board[36], 1);
    EXPECT_EQ(Chess_Board[52], 0);
    // Square 35 held the rook of the diagram just left.
    EXPECT_EQ(Chess_Board[35], 0);  // no piece of the last diagram is left
    EXPECT_EQ(dlg->GetListBox(IDC_MOVE_LIST).GetCount(), 1);
    EXPECT_TRUE(dlg->GetControl(IDC_MOVE_LIST).IsVisible());
    EXPECT_TRUE(user->Messages().empty());
}

// The program ended inside the tutorial does not save the diagram over the game saved before it.
TEST_F(TutorialModeTest, EndingTheProgramInTheTutorialKeepsTheSavedGame) {
    StartWithFixture();
    Opt[15] = 1;
    PlayE2E4(*dlg);
    Command(ID_TUTORIAL);
    // Entering has written the file, so these are the bytes of the game itself; the comparison
    // after the exit would show any later write that changed them.
    const std::string saved = ReadBytes("position.chp");
    ui::test::DialogDriver(*dlg).Click(IDC_NEXT_DIAGRAM);
    Command(ID_EXIT);
    EXPECT_EQ(dlg->EndCode(), IDOK);
    EXPECT_EQ(ReadBytes("position.chp"), saved);
    EXPECT_EQ(Opt[11], 1);  // no leave: the page reached is not remembered
    EXPECT_EQ(Opt[22], 1);
    // TearDown presses the leave button whenever the mode is still the tutorial. The dialog has
    // already ended, so the mode is set back by hand.
    GameMode = GameModeOrdinary;
}

// A tournament game: the tutorial returns to the tournament, to the game saved on entering or
// to the tournament's next game.
TEST_F(TutorialModeTest, ATournamentGameComesBackToTheTournament) {
    // The value is both the setting and the expected result: 1 half-move and a pawn (code 1) on e4
    // if the game was saved, 0 and an empty square if not.
    for (int saveFirst : {1, 0}) {
        StartWithFixture();
        TournamentFileContent cup;
        cup.Record.ParticipantCount = 3;
        cup.Record.LastGameRecorded = 1;
        cup.Names = {"Аня", "Борис", "Вера"};
        // The tournament goes to disk in its masked form, because the window reads it from there
        // on the way back.
        const std::vector<unsigned char> file = MaskTournamentFile(cup);
        WriteFile("Cup.cht", std::string(file.begin(), file.end()));
        // The name has to match the file Cup.cht written above, without its extension.
        TournamentName = "Cup";
        // The mode is set before the tutorial is entered, since entering records it for the way
        // back.
        GameMode = GameModeTournament;
        Opt[9] = saveFirst;
        PlayE2E4(*dlg);

        Command(ID_TUTORIAL);
        EXPECT_EQ(ModeBeforeTutorial, 1);
        EXPECT_EQ(GameMode, GameModeTutorial);
        EXPECT_EQ(dlg->Title(), "Tavlorex -  обучающий режим");
        EXPECT_FALSE(dlg->IsMenuItemEnabled(ID_TOURNAMENT_TABLE));

        ui::test::DialogDriver(*dlg).Click(IDC_LEAVE_TUTORIAL);
        EXPECT_EQ(GameMode, GameModeTournament) << saveFirst;
        // Only the beginning of the title is compared; what follows the tournament's name is left
        // open.
        EXPECT_EQ(dlg->Title().rfind("Турнир \"Cup\"", 0), 0u) << dlg->Title();
        EXPECT_TRUE(dlg->IsMenuItemEnabled(ID_TOURNAMENT_TABLE)) << saveFirst;
        EXPECT_EQ(How_Many_Steps, saveFirst) << saveFirst;
        EXPECT_EQ(Chess_Board[36], saveFirst) << saveFirst;  // e2-e4 is back, or a new game began

        // Mode, name and record are shared state that a new window does not reset, so they are
        // cleared here or the second pass and later tests would start inside a tournament.
        GameMode = GameModeOrdinary;
        TournamentName.clear();
        Tournament = TournamentRecord{};
        TearDown();
        SetUp();
    }
}

}  // namespace
