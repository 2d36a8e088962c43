// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutorial/TutorialIndex.h"

#include "formats/LittleEndian.h"
#include "formats/TutorialFormat.h"
#include "window/DataFile.h"

// Loads the lesson index into shared globals, ending with either a complete course or an empty one
// and a fault text. ParseTutorialIndex fills local vectors first and publishes them after the last
// record passes, so a file that breaks off leaves no partial index.
std::int32_t LessonCount = 0;
std::vector<std::int32_t> LessonTextOffsets;
std::vector<std::int16_t> LessonDiagramCounts;

namespace {

// Starts non-empty, so an index not yet read counts as unusable.
std::string indexFault = "оглавление курса не прочитано";

void SetEmptyIndex(const std::string& fault) {
    LessonCount = 0;
    // A single zero entry keeps the vectors at LessonCount + 1 elements.
    LessonTextOffsets.assign(1, 0);
    LessonDiagramCounts.assign(1, 0);
    indexFault = fault;
}

}  // namespace

void ParseTutorialIndex(std::FILE* file) {
    std::uint16_t count;
    if (!ReadLittleEndian(file, count)) return SetEmptyIndex("файл короче заголовка");
    if (count == 0) return SetEmptyIndex("в курсе нет ни одного урока");

    std::vector<std::int32_t> offsets(count + 1, 0);
    std::vector<std::int16_t> diagramCounts(count + 1, 0);
    for (int k = 0; k < count; ++k) {
        if (!ReadLittleEndian(file, offsets[k]) || !ReadLittleEndian(file, diagramCounts[k]))
            return SetEmptyIndex("файл обрывается на записи урока " + std::to_string(k + 1));
        // At least one diagram per lesson means diagram 0 always exists in a usable course.
        if (diagramCounts[k] < 1)
            return SetEmptyIndex("у урока " + std::to_string(k + 1) + " нет ни одной диаграммы");
    }
    LessonCount = count;
    LessonTextOffsets = std::move(offsets);
    LessonDiagramCounts = std::move(diagramCounts);
    indexFault.clear();
}

void ReadTutorialIndex() {
    std::FILE* file = OpenDataFile(LessonIndexFileName, "rb");
    ParseTutorialIndex(file);
    std::fclose(file);
}

const std::string& TutorialIndexFault() { return indexFault; }

// LessonCount keeps its value, so the vectors must not be indexed by it afterwards.
void FreeTutorialIndex() {
    LessonTextOffsets = {};
    LessonDiagramCounts = {};
}
