// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises in the real main window: a right move, a wrong one with the hint, a line with
// the program's reply, the solution shown and the exercise started again, a promotion, the
// progress stored and shown; a course without its exercise file, and a damaged one.

#include <string>
#include <vector>

#include "TutorialModeFixture.h"
#include "formats/SquareName.h"
#include "game/GameState.h"
#include "res/Accelerators.h"
#include "formats/ExerciseFile.h"
#include "tutorial/ExerciseProgress.h"

namespace {

class ExerciseModeTest : public TutorialModeTest {
protected:
    // Enters the tutorial over the exercise course, on the page given (1-based).
    void EnterOn(int lesson, int diagram, bool withExerciseFile = true) {
        CourseFiles files = FixtureCourse(TUTORIAL_EXERCISES_DIR);
        InstallCourse(files);
        if (!withExerciseFile) std::filesystem::remove("learexrt.chs");
        for (int index : {9, 10, 12, 23, 24}) Opt[index] = 1;
        Opt[11] = lesson;
        Opt[22] = diagram;
        ShownLesson = -1;
        AutosavedBeforeTutorial = 0;
        Start();
        Command(ID_TUTORIAL);
        ASSERT_EQ(GameMode, GameModeTutorial);
    }

    // Clicks the centre of a square ("a8" top left, as seen by White).
    void ClickSquare(const std::string& name) {
        const int col = name[0] - 'a', row = '8' - name[1];
        ui::test::ClickAt(*dlg, 60 + 40 * col, 60 + 40 * row);
    }
    void Move(const std::string& from, const std::string& to) {
        ClickSquare(from);
        ClickSquare(to);
    }

    std::string Status() { return dlg->GetEdit(IDC_EXERCISE_STATUS).Text(); }
    bool ControlsShown() {
        return dlg->GetControl(IDC_EXERCISE_STATUS).IsVisible() &&
               dlg->GetControl(IDC_SHOW_SOLUTION).IsVisible();
    }
    std::string LessonCounter() { return dlg->GetEdit(IDC_LESSON_COUNTER).Text(); }
    std::string LastCommentaryLine() {
        const std::vector<std::string> lines = Lines(IDC_DIAGRAM_TEXT);
        return lines.empty() ? "" : lines.back();
    }
};

TEST_F(ExerciseModeTest, APlainDiagramShowsNoExerciseAndIgnoresTheBoard) {
    EnterOn(1, 1);
    EXPECT_FALSE(dlg->GetControl(IDC_EXERCISE_STATUS).IsVisible());
    EXPECT_FALSE(dlg->GetControl(IDC_SHOW_SOLUTION).IsVisible());
    EXPECT_EQ(LessonCounter(), "Урок 1 из 2 · решено 0 из 2");
    ClickSquare("d4");
    EXPECT_EQ(Chess_Board[SquareOfName("d4")], 7);
    EXPECT_EQ(Array_Move_Figure[0], -1);
}

TEST_F(ExerciseModeTest, AWrongMoveGetsTheHintOnceAndTheRightOneSolvesIt) {
    EnterOn(1, 2);
    ASSERT_TRUE(ControlsShown());
    EXPECT_EQ(Status(), "Ваш ход: белые.");
    EXPECT_EQ(Array_Move_Figure[0], SquareOfName("a1"));  // the diagram's highlight until a click

    ClickSquare("a1");  // the rook's targets are framed
    EXPECT_NE(
        std::find(std::begin(Array_Move_Figure), std::end(Array_Move_Figure), SquareOfName("a8")),
        std::end(Array_Move_Figure));
    ClickSquare("a7");  // legal, but no mate
    EXPECT_EQ(Status(), "Неверно, попробуйте еще раз.");
    EXPECT_EQ(Chess_Board[SquareOfName("a1")], 7);
    EXPECT_EQ(Chess_Board[SquareOfName("a7")], 0);
    EXPECT_EQ(LastCommentaryLine(), "горизонтали.");
    const int lines = static_cast<int>(Lines(IDC_DIAGRAM_TEXT).size());
    Move("b2", "b7");
    EXPECT_EQ(Status(), "Неверно, попробуйте еще раз.");
    EXPECT_EQ(static_cast<int>(Lines(IDC_DIAGRAM_TEXT).size()), lines);  // the hint once only

    ClickSquare("g8");  // not the learner's piece: nothing chosen, nothing moves
    ClickSquare("a8");
    EXPECT_EQ(Chess_Board[SquareOfName("a8")], 0);

    Move("a1", "a8");
    EXPECT_EQ(Status(), "Отлично! Задача решена.");
    EXPECT_EQ(Chess_Board[SquareOfName("a8")], 7);
    EXPECT_EQ(LessonCounter(), "Урок 1 из 2 · решено 1 из 2");
    EXPECT_EQ(dlg->GetButton(IDC_SHOW_SOLUTION).Text(), "Заново");
    Move("b2", "b1");  // the board waits for "Заново"
    EXPECT_EQ(Chess_Board[SquareOfName("b2")], 7);
}

TEST_F(ExerciseModeTest, ALineIsAnsweredByTheProgramWithTheCoursesDefence) {
    EnterOn(1, 3);
    Move("g1", "g5");
    EXPECT_EQ(Status(), "Верно! Ответ: Крb5-c6. Ваш ход.");
    EXPECT_EQ(Chess_Board[SquareOfName("c6")], 12);
    EXPECT_EQ(Chess_Board[SquareOfName("b5")], 0);
    EXPECT_EQ(Array_Move_Figure[0], SquareOfName("b5"));  // the reply is framed
    EXPECT_EQ(Array_Move_Figure[1], SquareOfName("c6"));
    Move("h4", "h6");
    EXPECT_EQ(Status(), "Отлично! Задача решена.");
}

TEST_F(ExerciseModeTest, TheSolutionIsPlayedAndTheExerciseCanStartAgain) {
    EnterOn(1, 3);
    Move("g1", "g5");
    Command(IDC_SHOW_SOLUTION);
    EXPECT_EQ(Status(), "Решение показано на доске.");
    EXPECT_EQ(Chess_Board[SquareOfName("h6")], 7);
    EXPECT_EQ(LastCommentaryLine(), "Решение: 2. Лh4-h6 +.");
    EXPECT_EQ(LessonCounter(), "Урок 1 из 2 · решено 0 из 2");  // shown is not solved

    Command(IDC_SHOW_SOLUTION);  // "Заново"
    EXPECT_EQ(Status(), "Ваш ход: белые.");
    EXPECT_EQ(dlg->GetButton(IDC_SHOW_SOLUTION).Text(), "Показать решение");
    EXPECT_EQ(Chess_Board[SquareOfName("g1")], 7);
    EXPECT_EQ(Chess_Board[SquareOfName("b5")], 12);
    Move("g1", "g5");
    EXPECT_EQ(Chess_Board[SquareOfName("c6")], 12);
}

TEST_F(ExerciseModeTest, APromotionAsksForThePieceAndOnlyTheCoursesPieceSolves) {
    EnterOn(2, 1);
    user->RunDialog(IDD_PROMOTION, [](ui::test::DialogDriver& d) {
        d.Select(IDC_PIECE_LIST, 3);  // queen: stalemate
        d.Click(IDOK);
    });
    Move("c7", "c8");
    EXPECT_EQ(Status(), "Неверно, попробуйте еще раз.");
    EXPECT_EQ(Chess_Board[SquareOfName("c7")], 1);
    user->RunDialog(IDD_PROMOTION, [](ui::test::DialogDriver& d) {
        d.Select(IDC_PIECE_LIST, 2);  // rook
        d.Click(IDOK);
    });
    Move("c7", "c8");
    EXPECT_EQ(Status(), "Отлично! Задача решена.");
    EXPECT_EQ(Chess_Board[SquareOfName("c8")], 7);
}

// The exercise board takes the game board's keys: typed moves in either alphabet, the cursor
// with Enter and Space, a promotion's piece typed with the move instead of asked for.
class ExerciseKeyboardTest : public ExerciseModeTest {
protected:
    void Keys(int key, int times = 1) {
        for (int i = 0; i < times; ++i) ui::test::PressKey(*dlg, key);
    }
    void TypeMove(const std::string& text) {
        ui::test::TypeText(*dlg, text);
        Keys(res::KeyEnter);
    }
};

TEST_F(ExerciseKeyboardTest, TypedMovesAndTheCursorPlayTheExercise) {
    EnterOn(1, 3);
    dlg->SetClientFocus();
    TypeMove("Rg1-g5");
    EXPECT_EQ(Status(), "Верно! Ответ: Крb5-c6. Ваш ход.");
    Keys(res::KeyRight, 3);  // from e2 to h4
    Keys(res::KeyUp, 2);
    Keys(res::KeyEnter);
    EXPECT_EQ(dlg->ClientCellName(39), "h4, белая ладья, фигура выбрана");
    Keys(res::KeyUp, 2);
    Keys(res::KeySpace);
    EXPECT_EQ(Status(), "Отлично! Задача решена.");
    EXPECT_EQ(Chess_Board[SquareOfName("h6")], 7);
}

TEST_F(ExerciseKeyboardTest, ATypedPromotionNamesItsPieceWithoutTheQuestion) {
    EnterOn(2, 1);
    dlg->SetClientFocus();
    TypeMove("c8Ф");  // stalemate
    EXPECT_EQ(Status(), "Неверно, попробуйте еще раз.");
    EXPECT_EQ(Chess_Board[SquareOfName("c7")], 1);
    TypeMove("c7-c8Л");
    EXPECT_EQ(Status(), "Отлично! Задача решена.");
    EXPECT_EQ(Chess_Board[SquareOfName("c8")], 7);
    EXPECT_TRUE(user->DialogsRun().empty());
}

TEST_F(ExerciseModeTest, ProgressIsKeptInTheStoreAndShownAfterARestart) {
    EnterOn(1, 2);
    Move("a1", "a8");
    LeaveIfInside();
    EXPECT_EQ(LoadSolvedExercises().size(), 1u);

    Command(ID_TUTORIAL);
    EXPECT_EQ(LessonCounter(), "Урок 1 из 2 · решено 1 из 2");
    EXPECT_EQ(Status(), "Задача уже решена. Ваш ход: белые.");
    Command(IDC_NEXT_LESSON);
    EXPECT_EQ(LessonCounter(), "Урок 2 из 2 · решено 0 из 1");
}

TEST_F(ExerciseModeTest, ACourseWithoutItsExerciseFileIsReadOnly) {
    EnterOn(1, 2, false);
    EXPECT_TRUE(user->Messages().empty());
    EXPECT_FALSE(ControlsShown());
    EXPECT_EQ(LessonCounter(), "Урок 1 из 2");
    Move("a1", "a8");
    EXPECT_EQ(Chess_Board[SquareOfName("a1")], 7);
    EXPECT_EQ(Chess_Board[SquareOfName("a8")], 0);
}

TEST_F(ExerciseModeTest, ADamagedExerciseFileIsNamedAndTheCourseStaysReadable) {
    const std::string damaged = "TVEX\x01\x05\x00";  // five exercises announced, none there
    const std::vector<std::string> files = {damaged, std::string("TVEX\x01\x01\x00", 7) +
                                                         std::string("\x07\x00\x00\x00", 4)};
    // The compiler plays its checks on the engine: it runs before the window holds a game.
    CourseFiles course = FixtureCourse(TUTORIAL_EXERCISES_DIR);
    for (const std::string& bytes : files) {
        course.exercises = bytes;
        InstallCourse(course);
        Opt[11] = Opt[22] = 1;
        ShownLesson = -1;
        if (!dlg) Start();
        user->AnswerMessage(ui::AnswerOk);
        Command(ID_TUTORIAL);
        ASSERT_FALSE(user->Messages().empty());
        const std::string text = user->Messages().back().text;
        EXPECT_NE(text.find("Файл learexrt.chs поврежден"), std::string::npos) << text;
        EXPECT_EQ(GameMode, GameModeTutorial);
        Command(IDC_NEXT_DIAGRAM);
        EXPECT_FALSE(ControlsShown());
        EXPECT_EQ(Chess_Board[SquareOfName("a1")], 7);
        LeaveIfInside();
    }
}

TEST_F(ExerciseModeTest, AnExerciseThatDoesNotFitItsDiagramIsReportedOnce) {
    CourseFiles course = FixtureCourse(TUTORIAL_EXERCISES_DIR);
    std::vector<Exercise> exercises;
    ASSERT_EQ(ParseExerciseFile(course.exercises, exercises), "");
    exercises[0].steps[0].accepted[0] = {SquareOfName("h1"), SquareOfName("h8"),
                                         0};  // no piece on h1
    course.exercises = EncodeExerciseFile(exercises);
    InstallCourse(course);
    Opt[11] = 1;
    Opt[22] = 2;
    ShownLesson = -1;
    Start();
    user->AnswerMessage(ui::AnswerOk);
    Command(ID_TUTORIAL);
    ASSERT_EQ(user->Messages().size(), 1u);
    EXPECT_NE(user->Messages()[0].text.find("диаграммы 2 урока 1 не подходит"), std::string::npos);
    EXPECT_FALSE(ControlsShown());
    Command(IDC_NEXT_DIAGRAM);  // the other exercises are off as well, without a second message
    EXPECT_FALSE(ControlsShown());
    EXPECT_EQ(user->Messages().size(), 1u);
}

}  // namespace
