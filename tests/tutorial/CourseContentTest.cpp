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
#include "platform/Cp1251.h"
#include "game/PieceGenerators.h"
#include "tests/support/EngineSnapshot.h"
#include "tools/coursec/CourseGame.h"
#include "tools/coursec/CourseParser.h"
#include "tutorial/TutorialLineBreaker.h"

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

void PutPiece(int square, int code) {
    Chess_Board[square] = code;
    OBJ[square] = GeneratorForCode(code);
}

// An empty board with no castling made yet and no en-passant capture pending.
void ClearEngineBoard() {
    for (int square = 0; square < 64; ++square) PutPiece(square, 0);
    std::fill(std::begin(King_Flag), std::end(King_Flag), -1);
    std::fill(std::begin(Rook_Flag), std::end(Rook_Flag), -1);
    std::fill(std::begin(Castle), std::end(Castle), 0);
    Taking1 = Taking2 = -1;
    AtakFields[0] = AtakFields[1] = -1;
}

// A diagram given by its pieces: castling is open to every king and rook on its home square.
void SetUpPieces(const CourseDiagram& diagram) {
    ClearEngineBoard();
    for (const CoursePiece& piece : diagram.pieces) PutPiece(piece.square, piece.code);
    King_Flag[0] = Chess_Board[60] == 11 ? -1 : 0;
    King_Flag[1] = Chess_Board[4] == 12 ? -1 : 0;
    const int rookHomes[4] = {63, 56, 7, 0}, rookCodes[4] = {7, 7, 8, 8};
    for (int k = 0; k < 4; ++k) Rook_Flag[k] = Chess_Board[rookHomes[k]] == rookCodes[k] ? -1 : 0;
}

// Plays the diagram's game on the engine the way the program executes moves, asking the engine
// whether each move is legal and whether it gives check or mate as marked.
void ReplayGame(const CourseDiagram& diagram) {
    ClearEngineBoard();
    for (const CoursePiece& piece : InitialPosition()) PutPiece(piece.square, piece.code);

    int side = 1;
    for (std::size_t n = 0; n < diagram.game.size(); ++n) {
        const CourseMove& move = diagram.game[n];
        const std::string where = diagram.file + ":" + std::to_string(move.line) + " " + move.text;
        BlackOrWhite = side;
        ClearOurArray();
        ASSERT_EQ(StepCorrect(move.from, move.to), 1) << where << ": not a legal move";

        const bool enPassant =
            move.kind == 1 && move.from % 8 != move.to % 8 && Chess_Board[move.to] == 0;
        for (int square : {move.from, move.to}) {
            const int homes[4] = {63, 56, 7, 0};
            for (int k = 0; k < 4; ++k)
                if (square == homes[k] && Rook_Flag[k] == -1) Rook_Flag[k] = static_cast<int>(n);
        }
        if (move.kind == 6 && King_Flag[side ? 0 : 1] == -1)
            King_Flag[side ? 0 : 1] = static_cast<int>(n);
        CommonRemove(move.from, move.to);
        if (move.castles) {
            const bool isShort = move.to % 8 == 6;
            CommonRemove(move.from + (isShort ? 3 : -4), move.from + (isShort ? 1 : -1));
        }
        if (enPassant) PutPiece(move.to + (side ? 8 : -8), 0);
        if (move.promotion) PutPiece(move.to, 2 * move.promotion - side);
        if (side)
            TakingInPass(1, 6, 4, 2, move.to, move.from, 1);
        else
            TakingInPass(2, 1, 3, 1, move.to, move.from, -1);

        const bool check = HaveYouCheck(1 - side) == 1;
        const bool noMove = HaveYouStale() == 2;
        EXPECT_EQ(check, move.mark == '+' || move.mark == '#') << where << ": check mark";
        EXPECT_EQ(check && noMove, move.mark == '#') << where << ": mate mark";
        side = 1 - side;
    }
    BlackOrWhite = side;
}

void SetUpDiagram(const CourseDiagram& diagram) {
    if (diagram.fromGame)
        ReplayGame(diagram);
    else
        SetUpPieces(diagram);
}

TEST_F(ShippedCourse, GamesAreLegalAndLeadToTheDiagramPosition) {
    for (const CourseLesson& lesson : course_.lessons)
        for (const CourseDiagram& diagram : lesson.diagrams) {
            if (!diagram.fromGame) continue;
            ReplayGame(diagram);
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
        for (const CourseDiagram& diagram : lesson.diagrams)
            check(diagram.commentary, Where(diagram));
    }
}

}  // namespace
