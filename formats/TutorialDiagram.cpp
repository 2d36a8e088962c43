// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/TutorialDiagram.h"

#include <cstdint>

#include "formats/LittleEndian.h"
#include "formats/TutorialFormat.h"
#include "formats/TutorialText.h"

// Reads the record strictly in file order, since each part starts where the one before it ended,
// and stops at the first fault. Counts and values are checked before they are stored, so a failed
// read leaves only the entries accepted so far.
std::string ReadTutorialDiagram(std::FILE* stream, TutorialDiagram& diagram) {
    const std::string truncated = "запись диаграммы обрывается";
    // The lists below are appended to, so entries of an earlier diagram must go first.
    diagram = {};

    std::uint8_t hasText;
    if (!ReadLittleEndian(stream, hasText)) return truncated;
    diagram.hasCommentary = hasText != 0;
    // Without the flag no text is stored, and the next byte is already the highlight count.
    if (diagram.hasCommentary && !ReadTutorialText(stream, diagram.commentary))
        return "комментарий к диаграмме не завершен";

    std::uint8_t count;
    if (!ReadLittleEndian(stream, count)) return truncated;
    if (count > MaxHighlights) return "выделенных полей больше " + std::to_string(MaxHighlights);
    for (int i = 0; i < count; ++i) {
        std::uint8_t square;
        if (!ReadLittleEndian(stream, square)) return truncated;
        // The byte is unsigned, so only the upper bound needs a test.
        if (square > 63) return "номер выделенного поля больше 63";
        diagram.highlights.push_back(square);
    }

    if (!ReadLittleEndian(stream, count)) return truncated;
    if (count > MaxDiagramPieces) return "фигур больше " + std::to_string(MaxDiagramPieces);
    for (int i = 0; i < count; ++i) {
        std::uint8_t square, code;
        if (!ReadLittleEndian(stream, square) || !ReadLittleEndian(stream, code)) return truncated;
        if (square > 63) return "номер поля фигуры больше 63";
        if (code > MaxPieceCode) return "код фигуры вне пределов от 0 до 12";
        diagram.pieces.push_back({square, code});
    }
    return {};
}
