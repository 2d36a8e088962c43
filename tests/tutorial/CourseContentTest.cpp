// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped course checked against the engine: every game is legal move by move with its
// check and mate marks, every "moves of a piece" diagram highlights exactly the piece's legal
// targets, every stated outcome holds, the side not to move is never in check; and every text
// reads well in the tutorial's lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/kestrune.h"
#include "formats/Cp1251.h"
#include "tests/support/EngineSnapshot.h"
#include "tools/coursec/CourseBoard.h"
#include "tools/coursec/CourseParser.h"
#include "formats/TutorialLineBreaker.h"

namespace {

std::string Where(const CourseDiagram& diagram) {
    return diagram.file + ":" + std::to_string(diagram.line);
}

class ShippedCourse : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::vector<CourseError> errors;
        LoadCourseFolder(TUTORIAL_COURSE_DIR, course_, errors);
        for (const CourseError& error : errors) ADD_FAILURE() << FormatCourseError(error);
    }
    void SetUp() override { saved_ = tavlorex::test::EngineSnapshot::Take(); }
    void TearDown() override { saved_.Restore(); }

    static Course course_;
    tavlorex::test::EngineSnapshot saved_;
};

Course ShippedCourse::course_;

// The diagram's position on the engine; a refused move of its game fails the test.
void SetUpDiagram(const CourseDiagram& diagram) {
    for (const CourseError& error : SetUpCourseDiagram(diagram)) FAIL() << FormatCourseError(error);
}

TEST_F(ShippedCourse, GamesAreLegalAndLeadToTheDiagramPosition) {
    for (const CourseLesson& lesson : course_.lessons)
        for (const CourseDiagram& diagram : lesson.diagrams) {
            if (!diagram.fromGame) continue;
            SetUpDiagram(diagram);
            if (HasFatalFailure()) return;
            std::vector<int> board(64, 0);
            for (const CoursePiece& piece : diagram.pieces) board[piece.square] = piece.code;
            EXPECT_TRUE(std::equal(board.begin(), board.end(), std::begin(Chess_Board)))
                << Where(diagram);
        }
}

TEST_F(ShippedCourse, HighlightsOfAPieceAreItsLegalMoves) {
    int checked = 0;
    for (const CourseLesson& lesson : course_.lessons)
        for (const CourseDiagram& diagram : lesson.diagrams) {
            if (diagram.movesOf < 0) continue;
            SetUpDiagram(diagram);
            if (HasFatalFailure()) return;
            const int code = Chess_Board[diagram.movesOf];
            BlackOrWhite = code % 2;
            ClearOurArray();
            InitOurArray(OBJ[diagram.movesOf], diagram.movesOf);
            std::set<int> legal;
            for (int target : Array_Move_Figure)
                if (target != -1) legal.insert(target);
            const std::set<int> shown(diagram.highlights.begin(), diagram.highlights.end());
            EXPECT_EQ(shown, legal) << Where(diagram);
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

TEST_F(ShippedCourse, StatedOutcomesHoldAndTheSideNotToMoveIsNeverInCheck) {
    for (const CourseLesson& lesson : course_.lessons)
        for (const CourseDiagram& diagram : lesson.diagrams) {
            if (diagram.sideToMove < 0) continue;
            SetUpDiagram(diagram);
            if (HasFatalFailure()) return;
            const int side = diagram.sideToMove;
            EXPECT_EQ(HaveYouCheck(1 - side), 0)
                << Where(diagram) << ": the side not to move is in check";
            BlackOrWhite = 1 - side;  // HaveYouStale asks about the side after BlackOrWhite
            const bool check = HaveYouCheck(side) == 1;
            const bool noMove = HaveYouStale() == 2;
            switch (diagram.outcome) {
            case DiagramOutcome::None: break;
            case DiagramOutcome::Check:
                EXPECT_TRUE(check && !noMove) << Where(diagram) << ": not check";
                break;
            case DiagramOutcome::Mate:
                EXPECT_TRUE(check && noMove) << Where(diagram) << ": not mate";
                break;
            case DiagramOutcome::Stalemate:
                EXPECT_TRUE(!check && noMove) << Where(diagram) << ": not stalemate";
                break;
            }
        }
}

// Lines of at most 38 characters fit the narrower text box; a line beginning with a dash or a
// dot, or ending with an opening parenthesis, reads badly.
TEST_F(ShippedCourse, TextsReadWellInTheTutorialsLines) {
    auto check = [](const CourseText& text, const std::string& where) {
        TutorialLineBreaker breaker;
        for (char c : text.characters) breaker.Add(static_cast<unsigned char>(c));
        for (const std::string& line : breaker.Finish()) {
            const std::string trimmed =
                line.substr(std::min(line.size(), line.find_first_not_of(' ')));
            const std::size_t characters = cp1251::FromUtf8(line).size();
            EXPECT_LE(characters, 38u) << where << ": |" << line << "|";
            EXPECT_FALSE(trimmed.rfind("- ", 0) == 0 || trimmed.rfind(".", 0) == 0)
                << where << ": |" << line << "|";
            EXPECT_FALSE(!line.empty() && line.back() == '(') << where << ": |" << line << "|";
        }
    };
    for (const CourseLesson& lesson : course_.lessons) {
        check(lesson.text, lesson.file + ":" + std::to_string(lesson.line));
        for (const CourseDiagram& diagram : lesson.diagrams) {
            check(diagram.commentary, Where(diagram));
            check(diagram.hint, Where(diagram) + " (hint)");
        }
    }
}

}  // namespace
