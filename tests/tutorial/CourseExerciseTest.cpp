// SPDX-License-Identifier: GPL-3.0-or-later
// The compiler's checks of an exercise against the engine's rules: the line legal and marked
// as it is, a mate a mate, every mate accepted where the course's move mates, an alternative
// only where it also solves; and the record it writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/EngineSnapshot.h"
#include "tools/coursec/CourseExercise.h"
#include "tools/coursec/CourseParser.h"
#include "tools/coursec/CourseWriter.h"

namespace {

// Compiles lessons of a single exercise from source text and checks either the refusals or the
// exercise record that comes out. Compile leaves the built files in files_ and Written decodes
// them, so a test compiles first and sees the latest result. The compiler plays moves on the
// engine's shared state, which a snapshot taken before each test puts back afterwards; nothing is
// restored between two compilations in one test. Expected moves number the squares from a8 = 0
// along the ranks to h1 = 63, and their third value is the promotion piece, 0 for none.
class CourseExercise : public testing::Test {
protected:
    void SetUp() override { saved_ = tavlorex::test::EngineSnapshot::Take(); }
    void TearDown() override { saved_.Restore(); }

    // Compiles one lesson whose only diagram is given; the refusals, joined.
    std::string Compile(const std::string& diagram) {
        // The fixed heading supplies a lesson, its text and the opening of a diagram, so a test
        // writes only the lines under "диаграмма". A second diagram is added by repeating that
        // word inside the argument.
        std::istringstream in("урок\nТекст.\nдиаграмма\n" + diagram);
        Course course;
        std::vector<CourseError> errors;
        ParseCourseSource("задача.txt", in, course, errors);
        // Runs even when parsing has already reported errors. Both stages append to the same list,
        // so a test need not know which of them refuses.
        files_ = BuildCourseFiles(course, errors);
        std::string joined;
        for (const CourseError& error : errors) joined += FormatCourseError(error) + "\n";
        return joined;
    }
    std::vector<Exercise> Written() {
        std::vector<Exercise> exercises;
        // EXPECT rather than ASSERT, because a fatal assertion can only return from a void
        // function. The callers check the size where the number of exercises matters.
        EXPECT_EQ(ParseExerciseFile(files_.exercises, exercises), "");
        return exercises;
    }

    CourseFiles files_;
    tavlorex::test::EngineSnapshot saved_;
};

// The king is shut in by its own pawns and the eighth rank is open to both rooks, so a1-a8 and
// b2-b8 are each mate. The text ends with a line break so that a test can append "решение:"
// directly.
constexpr const char* BackRank = "белые: Крg1 Лa1 Лb2\nчерные: Крg8 f7 g7 h7\nход: белые\n";

struct Refusal {
    const char* what;
    std::string diagram;
    const char* message;  // a part of the refusal
};

TEST_F(CourseExercise, AnUnsoundExerciseIsRefusedWhereItIsWritten) {
    // Each entry needs a diagram that provokes its own refusal: with only a pawn on g7, for
    // example, the king escapes Лa1-a8 to f7 or h7, so the mate sign is false there.
    const std::vector<Refusal> refusals = {
        {"an illegal move", std::string(BackRank) + "решение: Лa1-b2", "ход \"Лa1-b2\""},
        {"the wrong piece letter", std::string(BackRank) + "решение: Фa1-a8#", "другая фигура"},
        {"a capture written with a dash",
         "белые: Крg1 Лa1\nчерные: Крg8 Лa8\nход: белые\n"
         "решение: Лa1-a8+",
         "это взятие"},
        {"a mate not marked", std::string(BackRank) + "решение: Лa1-a8", "это мат"},
        {"a check marked as mate",
         "белые: Крg1 Лa1\nчерные: Крg8 g7\nход: белые\n"
         "решение: Лa1-a8#",
         "это шах"},
        {"a line that ends with the program's move",
         std::string(BackRank) + "решение: Лb2-b7 Крg8-f8", "ходом ученика"},
        {"no side to move", "белые: Крg1 Лa1\nчерные: Крg8\nрешение: Лa1-a8+", "очередь хода"},
        {"the side not to move in check",
         "белые: Крg1 Лa8\nчерные: Крg8\nход: белые\n"
         "решение: Лa8-a1",
         "под шахом"},
        {"an alternative that does not mate",
         std::string(BackRank) + "решение: Лa1-a8#\nтакже: Лb2-b8+", "не решает"},
        {"an alternative that is not legal",
         std::string(BackRank) + "решение: Лa1-a8#\nтакже: Лb2-c3#", "не решает"},
        {"an alternative to a move the line does not have",
         std::string(BackRank) + "решение: Лa1-a8#\nтакже: 2. Лb2-b8#", "нет 2-го хода"},
        {"an alternative after which the reply is illegal",
         "белые: Крa1 Лh4 Лg1\nчерные: Крb5\nход: белые\n"
         "решение: 1. Лg1-g5+ Крb5-c6 2. Лh4-h6+\nтакже: Лh4-h5+",
         "не решает"},
        {"a hint without an exercise", std::string(BackRank) + "подсказка: Смотрите.",
         "только у задачи"},
    };
    for (const Refusal& refusal : refusals) {
        const std::string errors = Compile(refusal.diagram);
        // Only a fragment is compared, since the full refusal also carries its place in the
        // source. The expectations are not fatal, so one failing entry does not hide the later
        // ones.
        EXPECT_NE(errors.find(refusal.message), std::string::npos) << refusal.what << ":\n"
                                                                   << errors;
        EXPECT_NE(errors.find("задача.txt:"), std::string::npos) << refusal.what;
    }
}

TEST_F(CourseExercise, EveryMateIsAcceptedWhereTheCoursesMoveMates) {
    // The source names only the queen and has no "также" line, so a second accepted move can come
    // only from the compiler's own search for mates. A bishop or knight on a8 would not even give
    // check.
    ASSERT_EQ(Compile("белые: Крg6 a7\nчерные: Крh8\nход: белые\nрешение: a7-a8Ф#"), "");
    const std::vector<Exercise> exercises = Written();
    ASSERT_EQ(exercises.size(), 1u);
    ASSERT_EQ(exercises[0].steps.size(), 1u);
    // a7 (8) to a8 (0): the queen the course names first, then the rook, which mates as well
    const std::vector<ExerciseMove> accepted = {{8, 0, 5}, {8, 0, 4}};
    EXPECT_EQ(exercises[0].steps[0].accepted, accepted);
    EXPECT_FALSE(exercises[0].steps[0].hasReply);
}

TEST_F(CourseExercise, AnAlternativeThatAlsoSolvesIsAccepted) {
    // The solution is a quiet move, so other moves count only when "также" lists them. Without a
    // move number they belong to the first move of the line.
    ASSERT_EQ(Compile("белые: Крa1 Лh4 Лg5\nчерные: Крf6\nход: белые\n"
                      "решение: Лg5-a5\nтакже: Лg5-b5 Лg5-c5\nподсказка: Подальше."),
              "");
    const std::vector<Exercise> exercises = Written();
    ASSERT_EQ(exercises.size(), 1u);
    // The course's move comes first and the alternatives follow as written. The order matters
    // because whole vectors are compared: g5 is 3 * 8 + 6 = 30, and a5, b5, c5 are 24, 25, 26.
    const std::vector<ExerciseMove> accepted = {{30, 24, 0}, {30, 25, 0}, {30, 26, 0}};
    EXPECT_EQ(exercises[0].steps[0].accepted, accepted);
    EXPECT_EQ(exercises[0].hint, "\xcf\xee\xe4\xe0\xeb\xfc\xf8\xe5.");  // "Подальше."
}

TEST_F(CourseExercise, ALineKeepsTheProgramsRepliesAndTheStartOfAGame) {
    // A game needs no "ход" line: after Black's second move it is White's turn, coded 1. The
    // capture e5:d6 is legal only because d7-d5 was the move just played, so the record must keep
    // the en-passant square.
    ASSERT_EQ(Compile("партия: 1. e2-e4 Кg8-f6 2. e4-e5 d7-d5\nрешение: e5:d6"), "");
    std::vector<Exercise> exercises = Written();
    ASSERT_EQ(exercises.size(), 1u);
    EXPECT_EQ(exercises[0].sideToMove, 1);
    // No king or rook has moved, so all castling rights remain. The diagram set up from listed
    // pieces further down gets 0 and no en-passant square.
    EXPECT_EQ(exercises[0].castling, 15);
    EXPECT_EQ(exercises[0].enPassant, 19);  // d6
    EXPECT_EQ(exercises[0].steps[0].accepted, (std::vector<ExerciseMove>{{28, 19, 0}}));

    ASSERT_EQ(Compile("белые: Крa1 Лh4 Лg1\nчерные: Крb5\nход: белые\n"
                      "решение: 1. Лg1-g5+ Крb5-c6 2. Лh4-h6+"),
              "");
    exercises = Written();
    ASSERT_EQ(exercises[0].steps.size(), 2u);
    EXPECT_TRUE(exercises[0].steps[0].hasReply);
    // A reply is stored in the step whose move it answers, so the last step has none.
    EXPECT_EQ(exercises[0].steps[0].reply, (ExerciseMove{25, 18, 0}));  // b5-c6
    EXPECT_FALSE(exercises[0].steps[1].hasReply);
    EXPECT_EQ(exercises[0].castling, 0);
    EXPECT_EQ(exercises[0].enPassant, -1);
}

TEST_F(CourseExercise, TheIdStaysWithTheExerciseWhereverItStands) {
    const std::string exercise = std::string(BackRank) + "решение: Лa1-a8#";
    ASSERT_EQ(Compile(exercise), "");
    const std::uint32_t id = Written()[0].id;
    // An empty game takes diagram 0 and has no exercise, which pushes the same exercise to diagram
    // 1. The id must therefore not depend on the position within the lesson.
    ASSERT_EQ(Compile("партия:\nдиаграмма\n" + exercise), "");
    const std::vector<Exercise> moved = Written();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].diagram, 1);
    EXPECT_EQ(moved[0].id, id);
    // The pieces are unchanged and only the named solution differs, which is enough for a new id.
    ASSERT_EQ(Compile(std::string(BackRank) + "решение: Лb2-b8#"), "");
    EXPECT_NE(Written()[0].id, id);
}

}  // namespace
