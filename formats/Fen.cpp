// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/Fen.h"

#include <sstream>
#include <vector>

#include "formats/DecimalInt.h"
#include "formats/EnginePosition.h"
#include "formats/EngineStateScope.h"
#include "formats/PositionProblem.h"
#include "formats/SquareName.h"
#include "engine/kestrune.h"

namespace {

// Converts between FEN text and ChessPosition. ReadFen splits the text into fields, checks them
// from left to right and stops at the first refusal, then has PositionProblem judge the position
// as a whole; WriteFen builds the fields back without such checks. Both place the position in the
// engine inside an EngineStateScope and read Taking1 to settle the en-passant square, so reading
// and writing follow the same rule.
constexpr std::string_view kPieceLetters = "PpBbNnRrQqKk";  // code - 1
// The index of a letter here is the index into ChessPosition::castling, in both directions.
constexpr std::string_view kRightLetters = "KQkq";          // by CastlingRight

FenReading Refuse(const std::string& why) {
    return {std::nullopt, "Неверная запись позиции (FEN): " + why};
}

// Fills p.board from the 8th rank (row 0) down and sets `why` on each refusal. Only occupied
// squares are written, so p must come in with an empty board, and after a refusal it is left half
// filled.
bool ReadBoard(std::string_view text, ChessPosition& p, std::string& why) {
    const std::string shape = "в расстановке должно быть 8 горизонталей по 8 полей.";
    int row = 0, col = 0;
    for (char ch : text) {
        if (ch == '/') {
            // A slash may only close a full rank, and none may follow the last one.
            if (col != 8 || row == 7) {
                why = shape;
                return false;
            }
            ++row;
            col = 0;
            continue;
        }
        int width = 1;
        if (ch >= '1' && ch <= '8') {
            // "4P3" moves col from 0 to 4, puts the pawn in column 4, then goes on to 5 and 8. The
            // digits 0 and 9 fall through to the letter search and are refused.
            width = ch - '0';
        } else if (const auto at = kPieceLetters.find(ch); at == std::string_view::npos) {
            // The loop goes byte by byte, so a byte of a multi-byte character is not quoted: alone
            // it would break the message's encoding.
            const bool printable = ch > ' ' && ch < 0x7f;
            why = printable ? std::string("неизвестный знак «") + ch + "» в расстановке фигур."
                            : std::string("неизвестный знак в расстановке фигур.");
            return false;
        } else if (col < 8) {
            p.board[row * 8 + col] = static_cast<int>(at) + 1;
        }
        // A ninth piece was not stored, as its index would fall into the next row or past the
        // board; its width still counts, so the rank is refused here.
        col += width;
        if (col > 8) {
            why = shape;
            return false;
        }
    }
    if (row == 7 && col == 8) return true;
    why = shape;
    return false;
}

bool ReadCount(const std::string& field, int low, int& value) {
    return ReadDecimalInt(field, value) && value >= low && value <= 99999;
}

}  // namespace

FenReading ReadFen(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> f;
    for (std::string field; in >> field;) f.push_back(field);
    if (f.size() < 4 || f.size() > 6)
        return Refuse("ожидаются расстановка, очередь хода, рокировки, взятие на проходе и "
                      "два счетчика ходов.");
    ChessPosition p;
    std::string why;
    if (!ReadBoard(f[0], p, why)) return Refuse(why);
    if (f[1] != "w" && f[1] != "b") return Refuse("очередь хода должна быть w или b.");
    p.sideToMove = f[1] == "w" ? 1 : 0;
    if (f[2] != "-") {
        for (char ch : f[2]) {
            // The letters may come in any order, but a repeated one, as in "KK", is refused.
            const auto at = kRightLetters.find(ch);
            if (at == std::string_view::npos || p.castling[at])
                return Refuse("рокировки записываются буквами KQkq или знаком «-».");
            p.castling[at] = true;
        }
    }
    if (f[3] != "-") {
        p.enPassant = SquareOfName(f[3]);
        // Tested before the rank: -1 / 8 is 0, so a bad name would be reported as a wrong rank.
        // For "e3" the square is 5 * 8 + 4 = 44, and 44 / 8 = 5 fits Black to move.
        if (p.enPassant == -1)
            return Refuse("поле взятия на проходе «" + f[3] + "» не существует.");
        // Behind a pawn that has just made its double step: the 6th rank when White is to move.
        if (p.enPassant / 8 != (p.sideToMove == 1 ? 2 : 5))
            return Refuse("поле взятия на проходе «" + f[3] + "» должно быть на " +
                          (p.sideToMove == 1 ? "6-й" : "3-й") + " горизонтали.");
    }
    if (f.size() >= 5 && !ReadCount(f[4], 0, p.halfMoveClock))
        return Refuse("число полуходов без взятий и ходов пешек должно быть целым.");
    if (f.size() == 6 && !ReadCount(f[5], 1, p.fullMoveNumber))
        return Refuse("номер хода должен быть целым числом от 1.");
    // This message is passed on without the prefix that Refuse adds.
    if (std::string problem = PositionProblem(p); !problem.empty()) return {std::nullopt, problem};
    // Keep the en-passant square only where the engine would offer the capture.
    {
        EngineStateScope scope;
        PlaceInEngine(p);
        // Must be read after PlaceInEngine and before the scope closes.
        p.enPassant = Taking1;
    }
    return {p, ""};
}

std::string WriteFen(const ChessPosition& p) {
    std::string out;
    for (int row = 0; row < 8; ++row) {
        int gap = 0;
        for (int col = 0; col < 8; ++col) {
            const int code = p.board[row * 8 + col];
            // Any code outside 1..12 counts as empty, which also keeps the index code - 1 within
            // the letters.
            if (code < 1 || code > 12) {
                ++gap;
                continue;
            }
            if (gap) out += static_cast<char>('0' + gap);
            gap = 0;
            out += kPieceLetters[code - 1];
        }
        // Empty squares at the end of a rank have no piece after them to write their count.
        if (gap) out += static_cast<char>('0' + gap);
        if (row < 7) out += '/';
    }
    out += p.sideToMove == 1 ? " w " : " b ";
    std::string rights;
    for (int k = 0; k < 4; ++k)
        if (p.castling[k]) rights += kRightLetters[k];
    out += rights.empty() ? "-" : rights;
    out += ' ';
    int enPassant;
    {
        EngineStateScope scope;
        PlaceInEngine(p);
        enPassant = Taking1;
    }
    out += enPassant == -1 ? "-" : SquareName(enPassant);
    out += ' ' + std::to_string(p.halfMoveClock) + ' ' + std::to_string(p.fullMoveNumber);
    return out;
}
