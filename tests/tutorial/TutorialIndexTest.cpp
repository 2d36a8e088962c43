// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson index and the checks of the open course files against it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CourseBytes.h"
#include "formats/LittleEndian.h"
#include "tutorial/TutorialCourse.h"
#include "tutorial/TutorialIndex.h"

namespace {

// The fields are appended one by one and not copied as a block, because a record in the file takes
// 6 bytes while the struct may be padded to 8.
struct LessonRecord {
    std::int32_t offset;
    std::int16_t diagrams;
};

// The count is passed apart from the records so that a test can state more or fewer lessons than
// it writes. The integer types matter, as they set the width written: 2 bytes for the count, 4 and
// 2 for each record.
std::string IndexBytes(std::uint16_t count, const std::vector<LessonRecord>& lessons) {
    std::string bytes;
    AppendLittleEndian(bytes, count);
    for (const LessonRecord& lesson : lessons) {
        AppendLittleEndian(bytes, lesson.offset);
        AppendLittleEndian(bytes, lesson.diagrams);
    }
    return bytes;
}

// The result goes into shared state (LessonCount, the two lists and the fault text), which stays
// until the next parse. The stream lives just for this statement.
void ParseIndex(const std::string& bytes) { ParseTutorialIndex(StreamOf(bytes).get()); }

// Both lists have one entry more than there are lessons, and it holds 0. For 2 lessons that makes
// 3 entries, the last of them not taken from the third record {5, 5}.
TEST(TutorialIndex, ReadsCountOffsetsAndDiagramCountsWithOneSpareEntry) {
    // a record beyond the N stated is not read
    ParseIndex(IndexBytes(2, {{0, 3}, {70000, 1}, {5, 5}}));
    EXPECT_EQ(TutorialIndexFault(), "");
    EXPECT_EQ(LessonCount, 2);
    EXPECT_EQ(LessonTextOffsets, (std::vector<std::int32_t>{0, 70000, 0}));
    EXPECT_EQ(LessonDiagramCounts, (std::vector<std::int16_t>{3, 1, 0}));
}

TEST(TutorialIndex, UnusableIndexLeavesNoLessons) {
    struct Case {
        std::string name;
        std::string bytes;
        std::string fault;
    };
    // A record takes 6 bytes, so the count followed by 5 zero bytes breaks off in lesson 1. A
    // stated count of 3 with two records breaks off at lesson 3.
    const std::vector<Case> cases = {
        {"empty file", "", "файл короче заголовка"},
        {"lesson count 0", IndexBytes(0, {}), "в курсе нет ни одного урока"},
        {"fewer records than lessons", IndexBytes(3, {{0, 1}, {10, 2}}),
         "файл обрывается на записи урока 3"},
        {"record cut short", IndexBytes(1, {}) + std::string(5, '\0'),
         "файл обрывается на записи урока 1"},
        {"lesson without diagrams", IndexBytes(2, {{0, 1}, {10, 0}}),
         "у урока 2 нет ни одной диаграммы"},
        {"negative diagram count", IndexBytes(1, {{0, -4}}), "у урока 1 нет ни одной диаграммы"},
    };
    for (const Case& c : cases) {
        ParseIndex(IndexBytes(1, {{0, 1}}));  // a usable index before each case
        ParseIndex(c.bytes);
        EXPECT_EQ(TutorialIndexFault(), c.fault) << c.name;
        EXPECT_EQ(LessonCount, 0) << c.name;
        // The spare entry is what remains; nothing of the usable index parsed before is left.
        EXPECT_EQ(LessonDiagramCounts.size(), 1u) << c.name;
    }
}

// Two lessons over a texts file of `textsSize` bytes and a diagram index of the given records.
CourseFault CheckCourse(const std::vector<LessonRecord>& lessons, long textsSize,
                        const std::string& diagramIndex) {
    // The index is parsed first because CheckAgainstIndex compares the open files with the shared
    // lesson lists.
    ParseIndex(IndexBytes(static_cast<std::uint16_t>(lessons.size()), lessons));
    TutorialCourse course;
    // With release the streams outlive this statement; the course still needs them for the check.
    course.Open(StreamOf(std::string(textsSize, 'x')).release(), StreamOf(diagramIndex).release());
    return course.CheckAgainstIndex();
}

// Builds 6-byte records: the offset in 4 bytes, then 2 zero bytes.
std::string DiagramRecords(const std::vector<std::int32_t>& offsets) {
    std::string bytes;
    for (std::int32_t offset : offsets) {
        AppendLittleEndian(bytes, offset);
        AppendLittleEndian(bytes, std::uint16_t{0});
    }
    return bytes;
}

TEST(TutorialCourse, OffsetsAndDiagramIndexAreCheckedAgainstTheFiles) {
    // A CourseFault tests false when nothing is wrong. Offset 99 is the last byte of a 100-byte
    // file and passes, while 100 below fails; the lessons have 1 + 2 diagrams, matching the 3
    // records.
    EXPECT_FALSE(CheckCourse({{0, 1}, {99, 2}}, 100, DiagramRecords({1, 2, 3})));

    const CourseFault beyond = CheckCourse({{0, 1}, {100, 2}}, 100, DiagramRecords({1, 2, 3}));
    EXPECT_EQ(beyond.file, "learinht.chs");
    EXPECT_EQ(beyond.detail, "текст урока 2 указан за концом файла learexmt.chs");

    // A negative offset is blamed on the lesson index as well.
    EXPECT_EQ(CheckCourse({{-1, 1}}, 100, DiagramRecords({1})).file, "learinht.chs");

    const CourseFault shortIndex = CheckCourse({{0, 1}, {50, 2}}, 100, DiagramRecords({1, 2}));
    EXPECT_EQ(shortIndex.file, "learinlt.chs");
    EXPECT_EQ(shortIndex.detail, "в оглавлении меньше диаграмм, чем в курсе");
}

TEST(TutorialCourse, PagesBeyondTheEndOfAFileAreFaults) {
    // texts: lesson 1's text at 0, its diagram at 7, then a text without its terminator at 10
    const std::string diagram = std::string(1, '\0') + std::string(1, '\0') + std::string(1, '\0');
    // The first text takes 6 characters and a terminator, bytes 0 to 6. The diagram's three zeros
    // (no commentary, no highlights, no pieces) fill 7 to 9, so the unterminated text begins at
    // 10.
    const std::string texts = StoredText("Урок 1") + diagram + StoredText("Обрыв", false);
    // The lessons claim 2 + 1 diagrams, but two records are given below. CheckAgainstIndex is not
    // called here, so the reading methods have to find the faults themselves.
    ParseIndex(IndexBytes(2, {{0, 2}, {10, 1}}));
    TutorialCourse course;
    course.Open(StreamOf(texts).release(), StreamOf(DiagramRecords({7, 400})).release());

    std::vector<std::string> lines;
    EXPECT_FALSE(course.ReadLessonText(0, lines));
    EXPECT_EQ(lines, std::vector<std::string>{"Урок 1"});
    TutorialDiagram page;
    EXPECT_FALSE(course.ReadDiagram(0, 0, page));

    const CourseFault unterminated = course.ReadLessonText(1, lines);
    EXPECT_EQ(unterminated.file, "learexmt.chs");
    EXPECT_EQ(unterminated.detail, "текст урока 2 не завершен");

    // Lesson and diagram are passed counting from 0 and named in the message counting from 1. The
    // record exists, but its offset 400 lies outside the texts.
    const CourseFault farDiagram = course.ReadDiagram(0, 1, page);
    EXPECT_EQ(farDiagram.file, "learinlt.chs");
    EXPECT_EQ(farDiagram.detail, "запись диаграммы 2 урока 1 указана за концом файла learexmt.chs");

    const CourseFault missing = course.ReadDiagram(1, 0, page);  // record 3 of a 2-record index
    EXPECT_EQ(missing.file, "learinlt.chs");
    EXPECT_EQ(missing.detail, "нет записи диаграммы 1 урока 2");
}

}  // namespace
