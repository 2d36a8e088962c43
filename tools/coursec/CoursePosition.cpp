// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/coursec/CoursePosition.h"

#include <algorithm>
#include <cstdlib>

#include "formats/TutorialFormat.h"

// Holds the position rules that need no engine: the table of piece letters and the walk along a
// line, both used by the parser, and the checks on a finished diagram. Squares are numbers from 0
// to 63, eight to a row, so division by 8 gives the row and the remainder the column. The checks
// leave the diagram unchanged and return all refusals together, reported at the diagram's own
// line.
const std::vector<std::pair<std::string, int>>& PieceLetters() {
    // The table is static, so the returned reference stays valid after the call.
    static const std::vector<std::pair<std::string, int>> letters = {
        {"Кр", 6}, {"Ф", 5}, {"Л", 4}, {"С", 2}, {"К", 3}};
    return letters;
}

std::vector<int> SquaresBetween(int from, int to) {
    // The difference of two comparisons is the sign of the distance: 1, 0 or -1.
    const int rowStep = (to / 8 > from / 8) - (to / 8 < from / 8);
    const int colStep = (to % 8 > from % 8) - (to % 8 < from % 8);
    const int rows = std::abs(to / 8 - from / 8);
    const int cols = std::abs(to % 8 - from % 8);
    // The loop below stops only on reaching `to`, so any pair that is not on one line must be
    // turned away here. From 0 to 18 is 2 rows and 2 columns: step 9, squares 0, 9, 18. From 0 to
    // 17 is 2 rows and 1 column and gives an empty list.
    if (rows != 0 && cols != 0 && rows != cols) return {};
    std::vector<int> squares;
    // Equal ends give step 0 and a list of that one square.
    for (int square = from;; square += rowStep * 8 + colStep) {
        squares.push_back(square);
        if (square == to) break;
    }
    return squares;
}

std::vector<CourseError> CheckDiagramPosition(const CourseDiagram& diagram) {
    std::vector<CourseError> errors;
    auto refuse = [&](const std::string& message) {
        errors.push_back({diagram.file, diagram.line, message});
    };

    int occupied[64] = {};
    int kings[2] = {}, pawns[2] = {}, pieces[2] = {};
    for (const CoursePiece& piece : diagram.pieces) {
        // Counts after testing, so the first piece on a square passes and each further one is
        // refused. The square is used as an index and must lie in 0..63.
        if (occupied[piece.square]++) refuse("на одном поле две фигуры");
        // Undoes the parser's 2 * kind - side: 11 gives side 1 and kind 12 / 2 = 6; 12 gives side
        // 0 and 13 / 2 = 6.
        const int side = piece.code % 2;
        const int kind = (piece.code + 1) / 2;
        ++pieces[side];
        if (kind == 6) ++kings[side];
        if (kind == 1) {
            ++pawns[side];
            if (piece.square / 8 == 0 || piece.square / 8 == 7)
                refuse("пешка на первой или последней горизонтали");
        }
    }
    for (int side = 0; side < 2; ++side) {
        const std::string colour = side ? "белых" : "черных";
        if (kings[side] > 1) refuse("у " + colour + " больше одного короля");
        if (pieces[side] > 16 || pawns[side] > 8)
            refuse("у " + colour + " больше фигур, чем бывает");
        // Without a side to move the diagram may lack kings, as one that shows a single piece
        // does.
        if (diagram.sideToMove != -1 && kings[side] != 1)
            refuse("в позиции с очередью хода у " + colour + " нет короля");
    }

    if (static_cast<int>(diagram.highlights.size()) > MaxHighlights)
        refuse("выделенных полей больше " + std::to_string(MaxHighlights));
    // Only neighbours are compared below, so equal squares must be brought together first. A copy
    // is sorted to keep the diagram's own order.
    std::vector<int> sorted = diagram.highlights;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        refuse("поле выделено дважды");

    if (diagram.movesOf != -1 && !occupied[diagram.movesOf])
        refuse("\"ходы:\" называют пустое поле");
    if (diagram.outcome != DiagramOutcome::None && diagram.sideToMove == -1)
        refuse("\"итог:\" без \"ход:\"");
    if (!diagram.IsExercise() &&
        (!diagram.hint.characters.empty() || !diagram.alternatives.empty()))
        refuse("\"подсказка:\" и \"также:\" бывают только у задачи, после \"решение:\"");
    return errors;
}
