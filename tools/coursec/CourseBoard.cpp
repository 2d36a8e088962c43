// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/coursec/CourseBoard.h"

#include "engine/kestrune.h"
#include "tools/coursec/CourseGame.h"
#include "formats/ExercisePosition.h"

namespace {

// Turns course diagrams into positions on the engine, whose board and side to move are globals.
// SetUpCourseDiagram either places the listed pieces or replays the game from the initial position
// through PlayCheckedMove, stopping at the first refusal. PlayCheckedMove judges a move against
// whatever position the engine holds, so a position must be set up before it is called.
std::vector<DiagramPiece> EnginePieces(const std::vector<CoursePiece>& pieces) {
    std::vector<DiagramPiece> result;
    for (const CoursePiece& piece : pieces) result.push_back({piece.square, piece.code});
    return result;
}

// Every right whose king and rook stand on their home squares (bits as in the exercise file).
int CastlingOfPieces(const std::vector<CoursePiece>& pieces) {
    int board[64] = {};
    for (const CoursePiece& piece : pieces) board[piece.square] = piece.code;
    int rights = 0;
    if (board[60] == 11 && board[63] == 7) rights |= 1;
    if (board[60] == 11 && board[56] == 7) rights |= 2;
    if (board[4] == 12 && board[7] == 8) rights |= 4;
    if (board[4] == 12 && board[0] == 8) rights |= 8;
    return rights;
}

}  // namespace

ExerciseMove EngineMove(const CourseMove& move, int side) {
    if (!move.castles) return {move.from, move.to, move.promotion};
    const int from = side ? 60 : 4;
    // Taking the column of to works before and after PlayCourseGame fills it in: 6 and 62 both
    // give column 6, so White's "O-O" becomes 60 to 62.
    return {from, from + (move.to % 8 == 6 ? 2 : -2), 0};
}

std::vector<CourseError> PlayCheckedMove(const std::string& file, const CourseMove& move) {
    const std::string where = "ход \"" + move.text + "\": ";
    const ExerciseMove played = EngineMove(move, BlackOrWhite);
    if (!IsLegalExerciseMove(played)) return {{file, move.line, where + "ход не по правилам"}};
    // Read before the move is played, since playing it changes the board. A pawn that changes
    // column onto an empty square takes en passant, so that too must be written with ":".
    const int code = Chess_Board[played.from];
    const bool takes = Chess_Board[played.to] != 0 ||
                       ((code == 1 || code == 2) && played.from % 8 != played.to % 8);
    if ((code + 1) / 2 != move.kind) return {{file, move.line, where + "на поле другая фигура"}};
    if (!move.castles && takes != move.capture)
        return {{file, move.line,
                 where + (takes ? "это взятие, пишется через \":\""
                                : "это не взятие, пишется через \"-\"")}};
    PlayExerciseMove(played);
    // The mark describes the position after the move, so it is judged once the move is played.
    // Stalemate gives 0, like a quiet move.
    const PositionStatus status = StatusNow();
    const char mark = status == PositionStatus::Mate    ? '#'
                      : status == PositionStatus::Check ? '+'
                                                        : 0;
    if (mark == move.mark) return {};
    if (mark == '#') return {{file, move.line, where + "это мат, отметьте его знаком #"}};
    if (mark == '+') return {{file, move.line, where + "это шах, отметьте его знаком +"}};
    return {{file, move.line, where + (move.mark == '#' ? "это не мат" : "это не шах")}};
}

std::vector<CourseError> SetUpCourseDiagram(const CourseDiagram& diagram) {
    const int side = diagram.sideToMove == 0 ? 0 : 1;
    if (!diagram.fromGame) {
        SetUpExercisePosition(EnginePieces(diagram.pieces), side, CastlingOfPieces(diagram.pieces),
                              -1);
        return {};
    }
    // White starts, and 15 sets the four castling bits 1, 2, 4 and 8.
    SetUpExercisePosition(EnginePieces(InitialPosition()), 1, 15, -1);
    for (const CourseMove& move : diagram.game)
        if (std::vector<CourseError> errors = PlayCheckedMove(diagram.file, move); !errors.empty())
            return errors;
    return {};
}
