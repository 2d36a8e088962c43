// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/coursec/CourseWriter.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "formats/Cp1251.h"
#include "tools/coursec/CourseExercise.h"
#include "formats/ExerciseFile.h"
#include "formats/LittleEndian.h"
#include "formats/TutorialCodec.h"
#include "formats/TutorialFormat.h"

namespace {

// Encodes the course into four byte strings and puts them on disk. BuildCourseFiles walks lessons
// and diagrams in order, appends their content to one long text string and notes in the two
// indexes where each part begins; exercises are gathered on the way and encoded at the end.
// Encoding goes on after a refusal, so the result may be used only if the error list stayed empty.
// WriteCourseFiles then replaces the files one after another.
std::string Shown(unsigned char character) {
    return "\"" + cp1251::ToUtf8(std::string(1, static_cast<char>(character))) + "\"";
}

// Layout: a flag byte, the commentary with its terminator if the flag is 1, the number of
// highlights and their squares, the number of pieces and a square and code for each. An empty
// diagram is three zero bytes.
std::string EncodeDiagram(const CourseDiagram& diagram, std::vector<CourseError>& errors) {
    std::string bytes;
    const bool hasText = !diagram.commentary.characters.empty();
    bytes += static_cast<char>(hasText);
    if (hasText) bytes += EncodeCourseText(diagram.commentary, diagram.file, errors);
    // Both counts are stored in a single byte. CheckDiagramPosition refuses more than
    // MaxHighlights squares and more than 16 pieces a side, so a diagram that passed has at most
    // 32 pieces.
    bytes += static_cast<char>(diagram.highlights.size());
    for (int square : diagram.highlights) bytes += static_cast<char>(square);
    bytes += static_cast<char>(diagram.pieces.size());
    for (const CoursePiece& piece : diagram.pieces) {
        bytes += static_cast<char>(piece.square);
        bytes += static_cast<char>(piece.code);
    }
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes, std::string& failure) {
    // The temporary lies in the same folder as the target, so the rename does not have to cross
    // file systems.
    const std::filesystem::path temporary = path.string() + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may reach the disk only on closing, so a full disk can show up here first.
    // The file is closed even after a short write.
    if (file && std::fclose(file) != 0) written = false;
    std::error_code renameError;
    // The old file stays as it was until the new one is completely written and closed.
    if (written) std::filesystem::rename(temporary, path, renameError);
    if (written && !renameError) return true;
    // The error code only selects the overload that does not throw; its value is not looked at
    // again.
    std::filesystem::remove(temporary, renameError);
    failure = "не удалось записать " + path.string();
    return false;
}

}  // namespace

std::string EncodeCourseText(const CourseText& text, const std::string& file,
                             std::vector<CourseError>& errors) {
    std::string stored;
    for (std::size_t k = 0; k < text.characters.size(); ++k) {
        const auto character = static_cast<unsigned char>(text.characters[k]);
        // lines must be as long as characters, which the parser's AppendText ensures.
        const int line = text.lines[k];
        if (!TutorialCarries(character)) {
            errors.push_back(
                {file, line, "знак " + Shown(character) + " не передается кодировкой курса"});
            continue;
        }
        // The stored byte depends on the position k as well as on the character. The same letter
        // can thus be fine in one place and equal the terminator in another, where it would end
        // the text early; adding or removing a character before it changes the outcome.
        const unsigned char byte = EncodeTutorialChar(character, static_cast<int>(k));
        if (byte == TutorialTerminator)
            errors.push_back({file, line,
                              "знак " + Shown(character) + " на месте " + std::to_string(k + 1) +
                                  " текста совпал бы с концом текста; измените текст"});
        stored += static_cast<char>(byte);
    }
    stored += static_cast<char>(TutorialTerminator);
    return stored;
}

CourseFiles BuildCourseFiles(const Course& course, std::vector<CourseError>& errors) {
    CourseFiles files;
    if (course.lessons.empty()) errors.push_back({"", 0, "в курсе нет ни одного урока"});
    if (course.lessons.size() > 0xFFFF) errors.push_back({"", 0, "уроков больше 65535"});
    // The cast would cut a larger count, hence the refusal above. The same pairing of limit and
    // cast holds for the diagram count below.
    AppendLittleEndian(files.lessonIndex, static_cast<std::uint16_t>(course.lessons.size()));
    std::vector<Exercise> exercises;

    for (std::size_t l = 0; l < course.lessons.size(); ++l) {
        const CourseLesson& lesson = course.lessons[l];
        if (lesson.diagrams.size() > 0x7FFF)
            errors.push_back({lesson.file, lesson.line, "диаграмм в уроке больше 32767"});
        // The offset is taken before the text is appended, so it points at the text's first byte.
        // An entry is a 32-bit offset and a 16-bit count, 6 bytes: two lessons make an index of 2
        // + 2 * 6 = 14 bytes.
        AppendLittleEndian(files.lessonIndex, static_cast<std::int32_t>(files.texts.size()));
        AppendLittleEndian(files.lessonIndex, static_cast<std::int16_t>(lesson.diagrams.size()));
        files.texts += EncodeCourseText(lesson.text, lesson.file, errors);
        for (std::size_t d = 0; d < lesson.diagrams.size(); ++d) {
            const CourseDiagram& diagram = lesson.diagrams[d];
            // Again the offset comes before the append. The lesson number that follows it counts
            // from zero.
            AppendLittleEndian(files.diagramIndex, static_cast<std::int32_t>(files.texts.size()));
            AppendLittleEndian(files.diagramIndex, static_cast<std::uint16_t>(l));
            files.texts += EncodeDiagram(diagram, errors);
            if (!diagram.IsExercise()) continue;
            exercises.push_back(BuildExercise(diagram, errors));
            // BuildExercise receives the diagram alone, so its place in the course is filled in
            // here; the diagram number starts again at zero in every lesson.
            exercises.back().lesson = static_cast<int>(l);
            exercises.back().diagram = static_cast<int>(d);
        }
    }
    if (exercises.size() > 0xFFFF) errors.push_back({"", 0, "задач больше 65535"});
    files.exercises = EncodeExerciseFile(exercises);
    // Offsets are signed 32-bit numbers, so the texts must not grow past 0x7FFFFFFF bytes.
    if (files.texts.size() > 0x7FFFFFFF) errors.push_back({"", 0, "курс длиннее 2 ГБ"});
    return files;
}

bool WriteCourseFiles(const CourseFiles& files, const std::string& folder, std::string& failure) {
    const std::filesystem::path dir(folder);
    // && stops at the first failure, so `failure` names that file and the ones after it are not
    // touched.
    return WriteFile(dir / ExerciseFileName, files.exercises, failure) &&
           WriteFile(dir / CourseTextsFileName, files.texts, failure) &&
           WriteFile(dir / DiagramIndexFileName, files.diagramIndex, failure) &&
           WriteFile(dir / LessonIndexFileName, files.lessonIndex, failure);
}
