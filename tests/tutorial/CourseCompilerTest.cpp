// SPDX-License-Identifier: GPL-3.0-or-later
// The course compiler: its refusals, and its output read back by the program's readers.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "formats/SquareName.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/coursec/CourseParser.h"
#include "tools/coursec/CourseWriter.h"
#include "tutorial/TutorialCourse.h"
#include "formats/TutorialFormat.h"
#include "tutorial/TutorialIndex.h"

namespace {

// The refusals for a course source given as text.
std::vector<CourseError> Refusals(const std::string& source) {
    // Runs both stages that can refuse a source, parsing and building, and gathers their errors in
    // one list in that order. A caller cannot tell from the list which stage an error came from.
    Course course;
    std::vector<CourseError> errors;
    std::istringstream in(source);
    ParseCourseSource("урок.txt", in, course, errors);
    // Building runs even when parsing has already failed. The cases below expect a single error,
    // so they also check that a fault found by the parser is not reported a second time here.
    BuildCourseFiles(course, errors);
    return errors;
}

TEST(CourseCompiler, RefusesFaultySourceNamingTheLine) {
    const std::string lesson = "урок\nТекст урока.\n";  // lines 1 and 2
    std::string thirty = "поля:";
    // Names 30 different squares, a1 to h1, then a2 and so on: the last, i = 29, gives 'a' + 5 and
    // 1 + 3, which is f4. They must differ, or the refusal of a square highlighted twice would
    // come into play as well.
    for (int i = 0; i < 30; ++i)
        thirty += " " + std::string(1, char('a' + i % 8)) + std::to_string(1 + i / 8);
    struct Case {
        std::string name;
        std::string source;
        int line;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"unknown square", lesson + "диаграмма\nбелые: Крe1 Лi9\n", 4,
         "неизвестная фигура или поле \"Лi9\""},
        {"unknown piece", lesson + "диаграмма\nбелые: Крe1\nчерные: Жe5\n", 5,
         "неизвестная фигура или поле \"Жe5\""},
        {"unknown highlight", lesson + "диаграмма\nполя: e4 e9\n", 4, "неизвестное поле \"e9\""},
        {"crooked range", lesson + "диаграмма\nполя: a1-b3\n", 4,
         "\"a1-b3\" не горизонталь, не вертикаль и не диагональ"},
        {"two kings", lesson + "диаграмма\nбелые: Крe1 Крe2\n", 3, "у белых больше одного короля"},
        {"square twice", lesson + "диаграмма\nбелые: Крe1\nчерные: Фe1\n", 3,
         "на одном поле две фигуры"},
        {"pawn on the last rank", lesson + "диаграмма\nчерные: a1\n", 3,
         "пешка на первой или последней горизонтали"},
        {"game position without a king", lesson + "диаграмма\nбелые: Крe1\nход: черные\n", 3,
         "в позиции с очередью хода у черных нет короля"},
        {"30 highlights", lesson + "диаграмма\n" + thirty + "\n", 3, "выделенных полей больше 29"},
        {"highlight twice", lesson + "диаграмма\nполя: a1-a3 a3\n", 3, "поле выделено дважды"},
        {"moves of an empty square", lesson + "диаграмма\nходы: e4\n", 3,
         "\"ходы:\" называют пустое поле"},
        {"outcome without side", lesson + "диаграмма\nбелые: Крe1\nчерные: Крe8\nитог: пат\n", 3,
         "\"итог:\" без \"ход:\""},
        {"bad side", lesson + "диаграмма\nход: синие\n", 4,
         "после \"ход:\" ожидается \"белые\" или \"черные\""},
        {"game move from an empty square", lesson + "диаграмма\nпартия: 1. Кb1-c3 Кb1-c6\n", 4,
         "ход \"Кb1-c6\": на поле нет фигуры"},
        {"game move of another piece", lesson + "диаграмма\nпартия: 1. Сb1-c3\n", 4,
         "ход \"Сb1-c3\": на поле другая фигура"},
        {"game capture on an empty square", lesson + "диаграмма\nпартия: 1. e2:e4\n", 4,
         "ход \"e2:e4\": взятие на пустом поле"},
        {"game move onto a piece",
         lesson + "диаграмма\nпартия: 1. e2-e4 e7-e5\nпартия: 2. Фd1-h5 Кg8-f6 3. Фh5-f7\n", 5,
         "ход \"Фh5-f7\": поле занято, ход пишется через \":\""},
        {"game castling through pieces", lesson + "диаграмма\nпартия: 1. O-O\n", 4,
         "ход \"O-O\": рокировка невозможна в этой позиции"},
        {"game move not understood", lesson + "диаграмма\nпартия: 1. e2-e4 e5\n", 4,
         "непонятный ход \"e5\""},
        {"game and pieces", lesson + "диаграмма\nбелые: Крe1\nпартия: 1. e2-e4\n", 3,
         "позиция задана и фигурами, и партией"},
        {"character outside code page 1251", "урок\nТекст ✓.\nдиаграмма\n", 2,
         "знак \"✓\" не входит в кодовую страницу 1251"},
        {"character the encoding cannot carry", "урок\nИмя — это.\nдиаграмма\n", 2,
         "знак \"—\" не передается кодировкой курса"},
        // "p" at the first position of a text would be stored as the terminator
        {"character stored as the terminator", "урок\nТекст.\nдиаграмма\nplus\n", 4,
         "знак \"p\" на месте 1 текста совпал бы с концом текста; измените текст"},
        {"lesson without diagram", "# заголовок\nурок\nТекст.\nурок\nЕще.\nдиаграмма\n", 2,
         "у урока нет ни одной диаграммы"},
        {"lesson without text", "урок\nдиаграмма\n", 1, "у урока нет текста"},
        {"text outside a lesson", "Текст.\nурок\nТекст.\nдиаграмма\n", 1, "текст вне урока"},
    };
    for (const Case& c : cases) {
        const std::vector<CourseError> errors = Refusals(c.source);
        std::string all;
        for (const CourseError& error : errors) all += "\n  " + FormatCourseError(error);
        // The count is asserted because errors[0] is read next and an empty list has none. A wrong
        // count therefore ends the whole test at this case, while a wrong line or message lets the
        // later cases run; `all` lists what was really reported.
        ASSERT_EQ(errors.size(), 1u) << c.name << all;
        EXPECT_EQ(errors[0].file, "урок.txt") << c.name;
        EXPECT_EQ(errors[0].line, c.line) << c.name;
        EXPECT_EQ(errors[0].message, c.message) << c.name;
    }
}

// Plays one game containing the special moves (en passant, a capturing promotion, castling on both
// sides) and checks the position the parser derives from it. No pieces are given in the source, so
// everything on the board comes from the moves.
TEST(CourseCompiler, GamesArePlayedIntoTheDiagramPosition) {
    Course course;
    std::vector<CourseError> errors;
    std::istringstream in("урок\nТекст.\nдиаграмма\n"
                          "партия: 1. e2-e4 d7-d5 2. e4-e5 f7-f5 3. e5:f6 Кg8-h6 4. f6:g7 Сc8-e6\n"
                          "партия: 5. g7:h8Ф Кb8-c6 6. Кg1-f3 Фd8-d7 7. Сf1-e2 O-O-O 8. O-O+\n");
    ParseCourseSource("урок.txt", in, course, errors);
    // The message is evaluated only when the assertion fails, so errors[0] is not touched while
    // the list is empty.
    ASSERT_TRUE(errors.empty()) << FormatCourseError(errors[0]);
    const CourseDiagram& diagram = course.lessons[0].diagrams[0];
    // Squares count from a8 = 0 along the ranks to h1 = 63, and 0 marks an empty square. The
    // diagram lists occupied squares only, so the rest must start as zeros.
    int board[64] = {};
    for (const CoursePiece& piece : diagram.pieces) board[piece.square] = piece.code;
    struct Square {
        const char* name;
        int code;
    };
    // White's pieces have odd codes and Black's the even code one higher: bishops 3 and 4, knights
    // 5 and 6, rooks 7 and 8, queens 9 and 10, kings 11 and 12. Squares expected to be 0 show that
    // castling and captures also clear what they leave.
    const std::vector<Square> squares = {
        {"f5", 0},  {"f6", 0}, {"g7", 0},              // taken en passant, then moved on
        {"h8", 9},                                     // promoted to a white queen
        {"c8", 12}, {"d8", 8}, {"a8", 0},  {"e8", 0},  // long castling
        {"g1", 11}, {"f1", 7}, {"h1", 0},  {"e1", 0},  // short castling
        {"e6", 4},  {"c6", 6}, {"d7", 10}, {"f3", 5}, {"e2", 3},
    };
    for (const Square& square : squares)
        EXPECT_EQ(board[SquareOfName(square.name)], square.code) << square.name;
    // 32 pieces less the three captures on f6, g7 and h8; the promotion replaces a pawn and leaves
    // the count alone.
    EXPECT_EQ(diagram.pieces.size(), 29u);
    // White made the last move, so Black, side 0, is to move. The game holds single moves of
    // either side: eight of White's and seven of Black's make 15.
    EXPECT_EQ(diagram.sideToMove, 0);
    EXPECT_EQ(diagram.game.size(), 15u);
    EXPECT_EQ(diagram.game.back().mark, '+');
    // Castling is kept as the king's own move, here e1 (7 * 8 + 4 = 60) to g1 (62); the rook's
    // move is not in these fields.
    EXPECT_EQ(diagram.game.back().from, 60);
    EXPECT_EQ(diagram.game.back().to, 62);
}

// A source with nothing but a comment line parses to no lessons. The fault belongs to the course
// as a whole, so the formatted text starts with "курс" in place of a file and line.
TEST(CourseCompiler, RefusesAnEmptyCourse) {
    const std::vector<CourseError> errors = Refusals("# nothing\n");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(FormatCourseError(errors[0]), "курс: в курсе нет ни одного урока");
}

// Compiles the fixture course, writes it to a temporary folder and opens it with the program's own
// readers, so each test compares what went in with what the tutorial would show. The lesson index
// is read into variables outside the fixture, the texts and diagrams through `reader_`.
class CompiledFixture : public testing::Test {
protected:
    void SetUp() override {
        std::vector<CourseError> errors;
        LoadCourseFolder(TUTORIAL_FIXTURE_DIR, course_, errors);
        const CourseFiles files = BuildCourseFiles(course_, errors);
        // These failures do not stop SetUp, so all compile errors are listed, not just the first.
        for (const CourseError& error : errors) ADD_FAILURE() << FormatCourseError(error);
        std::string failure;
        ASSERT_TRUE(WriteCourseFiles(files, folder_.Path().string(), failure)) << failure;

        std::FILE* index = std::fopen((folder_ / LessonIndexFileName).c_str(), "rb");
        ASSERT_NE(index, nullptr);
        // Fills LessonCount and LessonDiagramCounts, which the tests read directly. The index file
        // can be closed at once, whereas the two files given to `reader_` stay open for the whole
        // test.
        ParseTutorialIndex(index);
        std::fclose(index);
        reader_.Open(std::fopen((folder_ / CourseTextsFileName).c_str(), "rb"),
                     std::fopen((folder_ / DiagramIndexFileName).c_str(), "rb"));
    }
    // Runs before the members are destroyed, so the files are closed before `folder_` goes.
    // GoogleTest calls it even when an ASSERT stopped SetUp, in which case the reader may never
    // have been opened.
    void TearDown() override { reader_.Close(); }

    Course course_;
    const tavlorex::test::TemporaryFolder folder_{"coursec"};
    TutorialCourse reader_;
};

TEST_F(CompiledFixture, IndexHoldsTheLessonsInFileOrder) {
    EXPECT_EQ(TutorialIndexFault(), "");
    EXPECT_EQ(LessonCount, 2);
    EXPECT_EQ(LessonDiagramCounts[0], 2);
    EXPECT_EQ(LessonDiagramCounts[1], 1);
    // A false result means that no fault was found; ReadLessonText and ReadDiagram below report in
    // the same way.
    EXPECT_FALSE(reader_.CheckAgainstIndex());
    // the two trailing bytes of a diagram index record hold the lesson number
    EXPECT_EQ(std::filesystem::file_size(folder_ / DiagramIndexFileName), 3u * DiagramRecordSize);
}

TEST_F(CompiledFixture, LessonTextsReadBackBrokenIntoLines) {
    std::vector<std::string> lines;
    ASSERT_FALSE(reader_.ReadLessonText(0, lines));
    // Spaces at the breaks are kept: the first line ends with one and the third begins with one.
    // The stop after "урок" is only the 12th character, so it does not end the line.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Первый урок. Ладья ходит по ",
                                        "горизонталям и вертикалям,", " (как по линейке)."}));
    // `lines` still holds the first lesson here, so the exact comparison also shows that a read
    // replaces the old contents and does not add to them.
    ASSERT_FALSE(reader_.ReadLessonText(1, lines));
    // a full stop after 25 characters ends the line even at the end of the text
    EXPECT_EQ(lines, (std::vector<std::string>{"Второй урок без лишних слов.", ""}));
}

TEST_F(CompiledFixture, DiagramsReadBackWithCommentaryHighlightsAndPieces) {
    TutorialDiagram rook;
    ASSERT_FALSE(reader_.ReadDiagram(0, 0, rook));
    EXPECT_TRUE(rook.hasCommentary);
    EXPECT_EQ(rook.commentary,
              (std::vector<std::string>{"Ладья с поля d4 достает четырнадцать ", "полей."}));
    // d1-d8 runs up the board: d1 is square 59, d8 square 3
    EXPECT_EQ(rook.highlights,
              (std::vector<int>{59, 51, 43, 35, 27, 19, 11, 3, 32, 33, 34, 36, 37, 38, 39}));
    ASSERT_EQ(rook.pieces.size(), 1u);
    // The rook stands on d4, 4 * 8 + 3 = 35. That square is highlighted too, once, as part of the
    // d-file, which is why the run along the fourth rank above skips from 34 to 36.
    EXPECT_EQ(rook.pieces[0].square, 35);
    EXPECT_EQ(rook.pieces[0].code, 7);

    // A diagram with pieces but neither commentary nor highlights.
    TutorialDiagram mate;
    ASSERT_FALSE(reader_.ReadDiagram(0, 1, mate));
    EXPECT_FALSE(mate.hasCommentary);
    EXPECT_TRUE(mate.highlights.empty());
    std::vector<std::pair<int, int>> pieces;
    for (const DiagramPiece& p : mate.pieces) pieces.emplace_back(p.square, p.code);
    // The comparison includes the order of the pieces: White's king h1 and pawns g2 and h2 come
    // first, then Black's king g8 and rook d1.
    EXPECT_EQ(pieces,
              (std::vector<std::pair<int, int>>{{63, 11}, {54, 1}, {55, 1}, {6, 12}, {59, 8}}));

    // A diagram with no pieces at all is valid and reads back as an empty board, not as a fault.
    // Lessons and diagrams count from 0 here, so (1, 0) is the second lesson's only diagram.
    TutorialDiagram empty;
    ASSERT_FALSE(reader_.ReadDiagram(1, 0, empty));
    EXPECT_FALSE(empty.hasCommentary);
    EXPECT_TRUE(empty.pieces.empty());
}

}  // namespace
