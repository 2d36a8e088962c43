// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/coursec/CourseParser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "formats/Cp1251.h"
#include "formats/SquareName.h"
#include "tools/coursec/CourseGame.h"
#include "tools/coursec/CoursePosition.h"

namespace {

// Turns the text of the course source into lessons and diagrams. LoadCourseFolder sorts the
// folder's files and hands them one by one to ParseCourseSource, which feeds numbered lines to a
// SourceParser and then calls End. The parser holds one open lesson and one open diagram, and
// block_ tells which of them receives the next line. Closing a diagram checks it and moves it into
// the lesson; closing a lesson moves it into the course. A refusal is added to the shared error
// list and reading goes on, so one run can report many mistakes.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// compare cuts the range at the end of the text, so a text shorter than the prefix simply differs.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Splits a field's value at blanks and commas.
std::vector<std::string> Tokens(const std::string& value) {
    // Commas become blanks first, and the stream skips runs of blanks, so "e4,, d5" gives two
    // tokens and no empty one.
    std::string spaced = value;
    for (char& c : spaced)
        if (c == ',') c = ' ';
    std::istringstream stream(spaced);
    std::vector<std::string> tokens;
    for (std::string token; stream >> token;) tokens.push_back(token);
    return tokens;
}

// Length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    // Tested from the largest lead byte down, because a lead of 0xF0 would pass the smaller limits
    // too. The letter "К" starts with 0xD0 and so has length 2.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

class SourceParser {
public:
    // The course and the error list are held by reference and must outlive the parser.
    SourceParser(const std::string& fileName, Course& course, std::vector<CourseError>& errors)
        : file_(fileName), course_(course), errors_(errors) {}

    void Line(const std::string& raw, int number);
    void End();

private:
    void Error(int line, const std::string& message) { errors_.push_back({file_, line, message}); }
    // Takes UTF-8 and stores code page 1251, with a source line for each stored character.
    void AppendText(CourseText& text, const std::string& utf8, int line);
    void Pieces(int side, const std::string& value, int line);
    void Highlights(const std::string& value, int line);
    void SideToMove(const std::string& value, int line);
    void MovesOf(const std::string& value, int line);
    void Outcome(const std::string& value, int line);
    void Alternatives(const std::string& value, int line);
    void FinishDiagram();
    void FinishLesson();

    enum class Block { None, Lesson, Diagram };

    std::string file_;
    Course& course_;
    std::vector<CourseError>& errors_;
    // Diagram implies that a lesson is open as well; None holds until the first "урок" line.
    Block block_ = Block::None;
    CourseLesson lesson_;
    CourseDiagram diagram_;
};

void SourceParser::Line(const std::string& raw, int number) {
    const std::string line = Trim(raw);
    // Blank and comment lines are dropped in all blocks, so they never end a text. The caller has
    // already counted them, which keeps the line numbers in messages right.
    if (line.empty() || line[0] == '#') return;

    // The two block words count only when they are the whole trimmed line, and they are tested
    // before any text is taken, since they end the block that is open.
    if (line == "урок") {
        // The previous lesson has to be closed before lesson_ is overwritten, or its content would
        // be lost.
        FinishLesson();
        lesson_ = {file_, number, {}, {}};
        block_ = Block::Lesson;
        return;
    }
    if (line == "диаграмма") {
        if (block_ == Block::None) return Error(number, "диаграмма вне урока");
        // Does nothing for the first diagram of a lesson, because the block is still Lesson then.
        FinishDiagram();
        diagram_ = {};
        diagram_.file = file_;
        diagram_.line = number;
        block_ = Block::Diagram;
        return;
    }
    if (block_ == Block::None) return Error(number, "текст вне урока");
    // Before the first "диаграмма" there are no fields: even a line such as "белые: e2" is lesson
    // text here.
    if (block_ == Block::Lesson) return AppendText(lesson_.text, line, number);

    // The first colon splits the line, so the value may hold more of them, as captures in moves
    // do. Without a colon the key stays empty, matches no field, and the line ends up as
    // commentary.
    const auto colon = line.find(':');
    const std::string key = colon == std::string::npos ? std::string() : line.substr(0, colon);
    const std::string value = colon == std::string::npos ? std::string() : line.substr(colon + 1);
    // White is side 1 and Black side 0, the same numbers that sideToMove uses. Several lines for
    // one side add up.
    if (key == "белые") return Pieces(1, value, number);
    if (key == "черные") return Pieces(0, value, number);
    if (key == "поля") return Highlights(value, number);
    if (key == "ход") return SideToMove(Trim(value), number);
    if (key == "ходы") return MovesOf(Trim(value), number);
    if (key == "итог") return Outcome(Trim(value), number);
    if (key == "партия") {
        // Set even when the value names no moves, so that a bare "партия:" still makes
        // FinishDiagram set up the initial position.
        diagram_.fromGame = true;
        return ParseCourseMoves(file_, value, number, diagram_.game, errors_);
    }
    if (key == "решение") return ParseCourseMoves(file_, value, number, diagram_.solution, errors_);
    if (key == "также") return Alternatives(Trim(value), number);
    if (key == "подсказка") return AppendText(diagram_.hint, Trim(value), number);
    // The whole line is kept, key included: a line with an unknown key is commentary, not an
    // error.
    AppendText(diagram_.commentary, line, number);
}

void SourceParser::AppendText(CourseText& text, const std::string& utf8, int line) {
    // characters and lines grow together, one entry per stored byte, because EncodeCourseText
    // looks up lines[k] for character k. The joining blank therefore needs an entry too, and gets
    // the number of the line that follows it.
    if (!text.characters.empty()) {
        text.characters += ' ';
        text.lines.push_back(line);
    }
    for (std::size_t i = 0; i < utf8.size();) {
        // The minimum keeps a sequence that is cut off at the end of the text from reaching past
        // it.
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::string character = utf8.substr(i, length);
        i += length;
        // A refused character enters neither characters nor lines, so the two stay equally long.
        if (!cp1251::Representable(character)) {
            Error(line, "знак \"" + character + "\" не входит в кодовую страницу 1251");
            continue;
        }
        text.characters += cp1251::FromUtf8(character);
        text.lines.push_back(line);
    }
}

void SourceParser::Pieces(int side, const std::string& value, int line) {
    for (const std::string& token : Tokens(value)) {
        // A token that starts with no piece letter is a pawn, and the whole token is its square.
        int kind = 1;  // pawn
        std::string square = token;
        for (const auto& [letter, pieceKind] : PieceLetters()) {
            // The first matching letter wins. "Крe1" matches "Кр" and leaves "e1"; were "К" tried
            // earlier, "рe1" would be left and refused.
            if (StartsWith(token, letter)) {
                kind = pieceKind;
                square = token.substr(letter.size());
                break;
            }
        }
        const int index = SquareOfName(square);
        if (index < 0) {
            Error(line, "неизвестная фигура или поле \"" + token + "\"");
            continue;
        }
        // The code joins kind and side: a white king is 2 * 6 - 1 = 11, a black one 12, a white
        // pawn 1. CheckDiagramPosition takes it apart again.
        diagram_.pieces.push_back({index, 2 * kind - side});
    }
}

void SourceParser::Highlights(const std::string& value, int line) {
    for (const std::string& token : Tokens(value)) {
        const auto dash = token.find('-');
        if (dash == std::string::npos) {
            const int square = SquareOfName(token);
            if (square < 0)
                Error(line, "неизвестное поле \"" + token + "\"");
            else
                diagram_.highlights.push_back(square);
            continue;
        }
        const int from = SquareOfName(token.substr(0, dash));
        const int to = SquareOfName(token.substr(dash + 1));
        // Both ends must be known squares before SquaresBetween is called, since it computes with
        // the numbers. An unknown name and a crooked range therefore share one message.
        const std::vector<int> squares =
            from < 0 || to < 0 ? std::vector<int>() : SquaresBetween(from, to);
        if (squares.empty()) {
            Error(line, "\"" + token + "\" не горизонталь, не вертикаль и не диагональ");
            continue;
        }
        // Overlapping ranges are not merged here; CheckDiagramPosition refuses a square that is
        // listed twice.
        diagram_.highlights.insert(diagram_.highlights.end(), squares.begin(), squares.end());
    }
}

void SourceParser::SideToMove(const std::string& value, int line) {
    // -1 means not stated. A refused value leaves it at -1, so a later correct line is still
    // accepted.
    if (diagram_.sideToMove != -1) return Error(line, "очередь хода указана дважды");
    if (value == "белые")
        diagram_.sideToMove = 1;
    else if (value == "черные")
        diagram_.sideToMove = 0;
    else
        Error(line, "после \"ход:\" ожидается \"белые\" или \"черные\"");
}

void SourceParser::MovesOf(const std::string& value, int line) {
    if (diagram_.movesOf != -1) return Error(line, "\"ходы:\" указаны дважды");
    diagram_.movesOf = SquareOfName(value);
    if (diagram_.movesOf < 0) Error(line, "неизвестное поле \"" + value + "\"");
}

void SourceParser::Outcome(const std::string& value, int line) {
    if (diagram_.outcome != DiagramOutcome::None) return Error(line, "итог указан дважды");
    if (value == "шах")
        diagram_.outcome = DiagramOutcome::Check;
    else if (value == "мат")
        diagram_.outcome = DiagramOutcome::Mate;
    else if (value == "пат")
        diagram_.outcome = DiagramOutcome::Stalemate;
    else
        Error(line, "после \"итог:\" ожидается \"шах\", \"мат\" или \"пат\"");
}

// "также: 2. Лb1-b8#": moves the learner's second move may be instead; without a number, the
// first move.
void SourceParser::Alternatives(const std::string& value, int line) {
    std::string moves = value;
    int step = 0;
    // The position of the first character that is no digit is also the number of leading digits.
    const std::size_t digits = value.find_first_not_of("0123456789");
    // At most two digits followed by a dot count as a move number, which also keeps stoi within
    // range.
    if (digits != std::string::npos && digits > 0 && digits <= 2 && value[digits] == '.') {
        // Steps count from zero: "2. Лb1-b8#" gives step 1 and leaves " Лb1-b8#" as the moves.
        step = std::stoi(value.substr(0, digits)) - 1;
        // Skips all the dots. When nothing follows them the search yields npos, which min turns
        // into the text's size, so substr returns an empty text instead of throwing.
        moves = value.substr(std::min(value.size(), value.find_first_not_of('.', digits)));
    }
    std::vector<CourseMove> parsed;
    ParseCourseMoves(file_, moves, line, parsed, errors_);
    if (parsed.empty()) Error(line, "после \"также:\" нет хода");
    // All moves on the line are alternatives for the same step, not a sequence.
    for (const CourseMove& move : parsed) diagram_.alternatives.push_back({step, move});
}

void SourceParser::FinishDiagram() {
    if (block_ != Block::Diagram) return;
    if (diagram_.fromGame) {
        // A game fills the pieces itself, so pieces placed by hand as well would contradict it.
        if (diagram_.pieces.empty())
            PlayCourseGame(diagram_, errors_);
        else
            Error(diagram_.line, "позиция задана и фигурами, и партией");
    }
    // Must come after the game is played, because pieces and side to move are set by it.
    for (const CourseError& error : CheckDiagramPosition(diagram_)) errors_.push_back(error);
    lesson_.diagrams.push_back(std::move(diagram_));
    // A moved-from diagram has unspecified content, so it is reset to the defaults.
    diagram_ = {};
    block_ = Block::Lesson;
}

void SourceParser::FinishLesson() {
    if (block_ == Block::None) return;
    // The last diagram has to be in the lesson before the test for a lesson without diagrams.
    FinishDiagram();
    if (lesson_.text.characters.empty()) Error(lesson_.line, "у урока нет текста");
    if (lesson_.diagrams.empty()) Error(lesson_.line, "у урока нет ни одной диаграммы");
    // The lesson is added even when it was refused; callers must look at errors before using the
    // course.
    course_.lessons.push_back(std::move(lesson_));
    lesson_ = {};
    block_ = Block::None;
}

void SourceParser::End() { FinishLesson(); }

}  // namespace

void ParseCourseSource(const std::string& fileName, std::istream& in, Course& course,
                       std::vector<CourseError>& errors) {
    SourceParser parser(fileName, course, errors);
    int number = 0;
    for (std::string line; std::getline(in, line);) parser.Line(line, ++number);
    // A lesson is otherwise closed only by the next "урок", so without this call the last one of
    // the file would be missing.
    parser.End();
}

void LoadCourseFolder(const std::string& folder, Course& course, std::vector<CourseError>& errors) {
    std::vector<std::filesystem::path> files;
    // With an error code the iterator's constructor does not throw on an unreadable folder; the
    // loop then runs zero times and the error is reported below.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    if (error) errors.push_back({folder, 0, "папка курса не читается"});
    // Directory order is unspecified. Sorting makes the order of the lessons, and so their
    // numbers, repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path);
        if (!in) {
            errors.push_back({path.string(), 0, "файл не читается"});
            continue;
        }
        ParseCourseSource(path.string(), in, course, errors);
    }
}
