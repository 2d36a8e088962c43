// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutorial/TutorialCourse.h"

#include <cstdint>

#include "formats/LittleEndian.h"
#include "formats/TutorialFormat.h"
#include "tutorial/TutorialIndex.h"
#include "formats/TutorialText.h"

namespace {

// Reads lesson texts and diagrams on demand from two streams that TutorialCourse owns and closes.
// Open records both file sizes, and offsets are compared with them before seeking. A lesson's text
// is found directly through LessonTextOffsets; a diagram takes two steps, from its fixed-size
// record in the diagram index to an offset in the texts. Failures come back as a CourseFault
// naming the file to blame.
long FileSize(std::FILE* file) {
    // A null stream counts as empty, so the later range checks reject it.
    if (!file || std::fseek(file, 0, SEEK_END) != 0) return 0;
    const long size = std::ftell(file);
    return size < 0 ? 0 : size;
}

std::string LessonName(int lesson) { return "урока " + std::to_string(lesson + 1); }

std::string DiagramName(int lesson, int diagram) {
    return "диаграммы " + std::to_string(diagram + 1) + " " + LessonName(lesson);
}

// Number of the diagram in the course, counted over all lessons before it.
long DiagramRecordNumber(int lesson, int diagram) {
    // With lessons of 3 and 5 diagrams, lesson 1, diagram 2 (both 0-based) is record 3 + 2 = 5.
    long number = diagram;
    for (int l = 0; l < lesson; ++l) number += LessonDiagramCounts[l];
    return number;
}

// One past the last lesson adds up all the counts.
long TotalDiagrams() { return DiagramRecordNumber(LessonCount, 0); }

}  // namespace

void TutorialCourse::Open(std::FILE* texts, std::FILE* diagramIndex) {
    Close();
    texts_ = texts;
    diagramIndex_ = diagramIndex;
    textsSize_ = FileSize(texts_);
    diagramIndexSize_ = FileSize(diagramIndex_);
}

// Resets the pointers, so the destructor can run after an explicit Close without closing a stream
// twice.
void TutorialCourse::Close() {
    if (texts_) std::fclose(texts_);
    if (diagramIndex_) std::fclose(diagramIndex_);
    texts_ = diagramIndex_ = nullptr;
    textsSize_ = diagramIndexSize_ = 0;
}

bool TutorialCourse::SeekTexts(long offset) {
    // The size test comes before the seek: with no texts file the size is 0, so fseek is never
    // given a null stream.
    return offset >= 0 && offset < textsSize_ && std::fseek(texts_, offset, SEEK_SET) == 0;
}

CourseFault TutorialCourse::CheckAgainstIndex() {
    for (int lesson = 0; lesson < LessonCount; ++lesson)
        if (LessonTextOffsets[lesson] < 0 || LessonTextOffsets[lesson] >= textsSize_)
            return {LessonIndexFileName, "текст " + LessonName(lesson) +
                                             " указан за концом файла " + CourseTextsFileName};
    // Only the length is compared here; the offset inside a record is checked when ReadDiagram
    // uses it.
    if (diagramIndexSize_ < TotalDiagrams() * DiagramRecordSize)
        return {DiagramIndexFileName, "в оглавлении меньше диаграмм, чем в курсе"};
    return {};
}

CourseFault TutorialCourse::ReadLessonText(int lesson, std::vector<std::string>& lines) {
    if (!SeekTexts(LessonTextOffsets[lesson]))
        return {LessonIndexFileName,
                "текст " + LessonName(lesson) + " указан за концом файла " + CourseTextsFileName};
    if (!ReadTutorialText(texts_, lines))
        return {CourseTextsFileName, "текст " + LessonName(lesson) + " не завершен"};
    return {};
}

CourseFault TutorialCourse::ReadDiagram(int lesson, int diagram, TutorialDiagram& result) {
    const long recordOffset = DiagramRecordNumber(lesson, diagram) * DiagramRecordSize;
    std::int32_t offset;
    // The text offset is the first 4 bytes of the record, so only those need to lie inside the
    // file.
    if (!diagramIndex_ || recordOffset + 4 > diagramIndexSize_ ||
        std::fseek(diagramIndex_, recordOffset, SEEK_SET) != 0 ||
        !ReadLittleEndian(diagramIndex_, offset))
        return {DiagramIndexFileName, "нет записи " + DiagramName(lesson, diagram)};
    // An offset outside the texts is blamed on the diagram index, which supplied it.
    if (!SeekTexts(offset))
        return {DiagramIndexFileName, "запись " + DiagramName(lesson, diagram) +
                                          " указана за концом файла " + CourseTextsFileName};
    const std::string fault = ReadTutorialDiagram(texts_, result);
    if (!fault.empty())
        return {CourseTextsFileName, fault + " (" + DiagramName(lesson, diagram) + ")"};
    return {};
}
