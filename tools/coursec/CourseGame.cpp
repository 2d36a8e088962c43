// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/coursec/CourseGame.h"

#include <cstdlib>
#include <sstream>

#include "formats/SquareName.h"
#include "tools/coursec/CourseParser.h"
#include "tools/coursec/CoursePosition.h"

namespace {

// Reads moves in long notation and plays a game on a plain array of 64 squares to find a diagram's
// pieces and side to move. ParseCourseMoves fills the move list; PlayCourseGame then runs through
// it, filling in castling squares and replacing the diagram's pieces. It checks occupancy,
// captures, promotion and the castling path, but not how a piece moves or whether a king is in
// check. A bad token or move is reported and the work goes on, so one run can collect several
// errors.
bool IsMoveNumber(const std::string& token) {
    std::size_t digits = 0;
    while (digits < token.size() && token[digits] >= '0' && token[digits] <= '9') ++digits;
    return digits > 0 && token.find_first_not_of('.', digits) == std::string::npos;
}

// Reads a leading piece letter off the token: its kind, 1 (pawn) when there is none.
int TakePieceLetter(std::string& token) {
    for (const auto& [letter, kind] : PieceLetters())
        if (token.compare(0, letter.size(), letter) == 0) {
            token.erase(0, letter.size());
            return kind;
        }
    return 1;
}

bool ParseMove(std::string token, CourseMove& move) {
    // The mark comes off first, so that "O-O+" still matches castling and a promotion letter is
    // the last thing left.
    if (!token.empty() && (token.back() == '+' || token.back() == '#')) {
        move.mark = token.back();
        token.pop_back();
    }
    if (token == "O-O" || token == "O-O-O") {
        move.kind = 6;
        move.castles = true;
        move.to = token.size() == 3 ? 6 : 2;  // the king's file; the row is the mover's
        return true;
    }
    move.kind = TakePieceLetter(token);
    // With the letter gone, "e2-e4" has its sign at index 2, the target at 3 and any promotion
    // from 5. The length test must come first, as it guards the index.
    if (token.size() < 5 || (token[2] != '-' && token[2] != ':')) return false;
    move.from = SquareOfName(token.substr(0, 2));
    move.to = SquareOfName(token.substr(3, 2));
    move.capture = token[2] == ':';
    std::string promotion = token.substr(5);
    if (!promotion.empty()) {
        move.promotion = TakePieceLetter(promotion);
        // Leftover text is refused, as are 1, which also means that no letter was found, and 6,
        // leaving kinds 2 to 5 for a pawn.
        if (!promotion.empty() || move.promotion == 1 || move.promotion == 6 || move.kind != 1)
            return false;
    }
    return move.from >= 0 && move.to >= 0;
}

// Both colours give the same kind: 11 and 12 give 6. An empty square gives 0, so it never passes
// for a king.
int Kind(int code) { return (code + 1) / 2; }

}  // namespace

void ParseCourseMoves(const std::string& file, const std::string& value, int line,
                      std::vector<CourseMove>& moves, std::vector<CourseError>& errors) {
    std::istringstream stream(value);
    for (std::string token; stream >> token;) {
        if (IsMoveNumber(token)) continue;
        CourseMove move;
        move.line = line;
        move.text = token;
        if (ParseMove(token, move))
            moves.push_back(move);
        else
            errors.push_back({file, line, "непонятный ход \"" + token + "\""});
    }
}

std::vector<CoursePiece> InitialPosition() {
    const int backRank[8] = {4, 3, 2, 5, 6, 2, 3, 4};  // rook, knight, bishop, queen, king, ...
    std::vector<CoursePiece> pieces;
    for (int side : {1, 0}) {
        const int pieceRow = side ? 7 : 0, pawnRow = side ? 6 : 1;
        for (int col = 0; col < 8; ++col)
            pieces.push_back({pieceRow * 8 + col, 2 * backRank[col] - side});
        for (int col = 0; col < 8; ++col) pieces.push_back({pawnRow * 8 + col, 2 - side});
    }
    return pieces;
}

void PlayCourseGame(CourseDiagram& diagram, std::vector<CourseError>& errors) {
    int board[64] = {};
    for (const CoursePiece& piece : InitialPosition()) board[piece.square] = piece.code;
    int side = 1;
    int passedOver = -1;  // the square the last double step passed over

    for (CourseMove& move : diagram.game) {
        auto refuse = [&](const std::string& why) {
            errors.push_back({diagram.file, move.line, "ход \"" + move.text + "\": " + why});
        };
        const int own = 2 * move.kind - side;
        if (move.castles) {
            const bool isShort = move.to % 8 == 6;
            move.from = side ? 60 : 4;
            move.to = move.from + (isShort ? 2 : -2);
            const int rookFrom = move.from + (isShort ? 3 : -4),
                      rookTo = move.from + (isShort ? 1 : -1);
            bool emptyBetween = true;
            // Both ends are left out. Long castling for White checks 57 to 59, including the
            // square that the rook crosses but the king does not.
            for (int s = std::min(move.from, rookFrom) + 1; s < std::max(move.from, rookFrom); ++s)
                emptyBetween = emptyBetween && board[s] == 0;
            if (board[move.from] != own || board[rookFrom] != 2 * 4 - side || !emptyBetween) {
                refuse("рокировка невозможна в этой позиции");
            } else {
                board[move.to] = own;
                board[rookTo] = board[rookFrom];
                board[move.from] = board[rookFrom] = 0;
            }
        } else {
            const int code = board[move.from], target = board[move.to];
            const bool pawn = move.kind == 1;
            // The target is empty, so the capture counts only on the square that the move just
            // before passed over.
            const bool enPassant = pawn && move.capture && target == 0 && move.to == passedOver;
            const bool lastRank = pawn && move.to / 8 == (side ? 0 : 7);
            if (code == 0)
                refuse("на поле нет фигуры");
            else if (code != own)
                refuse("на поле другая фигура");
            else if (move.capture && target == 0 && !enPassant)
                refuse("взятие на пустом поле");
            else if (move.capture && target != 0 && target % 2 == side)
                refuse("взятие своей фигуры");
            else if (!move.capture && target != 0)
                refuse("поле занято, ход пишется через \":\"");
            else if (Kind(target) == 6)
                refuse("короля не берут");
            else if (lastRank != (move.promotion != 0))
                refuse("превращение пешки только на последней горизонтали");
            else {
                board[move.to] = move.promotion ? 2 * move.promotion - side : code;
                board[move.from] = 0;
                // The captured pawn stands beside the target, not on it. After Black's d7-d5 (11
                // to 27) passedOver is 19; White's e5:d6 lands on 19 and clears 19 + 8 = 27.
                if (enPassant) board[move.to + (side ? 8 : -8)] = 0;
            }
            passedOver =
                pawn && std::abs(move.to - move.from) == 16 ? (move.from + move.to) / 2 : -1;
        }
        // The castling branch does not touch passedOver, so without this an en passant capture
        // would stay open one move too long.
        if (move.castles) passedOver = -1;
        // The turn passes even after a refused move, so the following moves are still judged for
        // the right colour.
        side = 1 - side;
    }

    diagram.pieces.clear();
    for (int square = 0; square < 64; ++square)
        if (board[square]) diagram.pieces.push_back({square, board[square]});
    if (diagram.sideToMove != -1 && diagram.sideToMove != side)
        errors.push_back({diagram.file, diagram.line, "очередь хода не та, что после партии"});
    // A diagram that states no side takes the one the game leads to; with no moves that is White.
    diagram.sideToMove = side;
}
