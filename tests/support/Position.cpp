// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Position.h"

#include <array>
#include <sstream>
#include <vector>

#include "engine/kestrune.h"
#include "formats/EnginePosition.h"

namespace tavlorex::test {
namespace {

// Each white piece comes directly before its black counterpart, so odd codes are White's and even
// ones Black's: "N" is 5 and "n" is 6. Reading and writing a board both use this string, so its
// order must match the engine's codes.
constexpr std::string_view pieceLetters = "PpBbNnRrQqKk";  // code - 1

// Both colours of a kind share one entry: codes 5 and 6 both give index 3, the knight. An empty
// square or a code out of range has no generator.
PieceGenerator generatorOf(int code) {
    static const PieceGenerator byKind[] = {nullptr, GetPawn,  GetBishop, GetKnight,
                                            GetRook, GetQueen, GetKing};
    return code >= 1 && code <= 12 ? byKind[(code + 1) / 2] : nullptr;
}

std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    std::istringstream in{std::string(line)};
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

// Digits only move the column on, so the caller has to pass a zeroed board. Row 0 is the 8th rank,
// as in FEN.
bool parseBoard(std::string_view text, std::array<int, 64>& board) {
    int row = 0, col = 0;
    for (char ch : text) {
        if (ch == '/') {
            if (col != 8) return false;
            ++row;
            col = 0;
        } else if (ch >= '1' && ch <= '8') {
            col += ch - '0';
            if (col > 8) return false;
        } else {
            const auto at = pieceLetters.find(ch);
            // The bounds are tested before the store below, so an overlong rank or a ninth one
            // cannot write past the array.
            if (at == std::string_view::npos || col >= 8 || row > 7) return false;
            board[row * 8 + col++] = static_cast<int>(at) + 1;
        }
    }
    // Too few ranks or a short last rank are refused here, since no "/" follows to trigger the
    // check above.
    return row == 7 && col == 8;
}

}  // namespace

// For example 52 * 64 + 36 = 3364 gives "e2" and "e4".
std::string MoveName(int move) { return SquareName(move / 64) + SquareName(move % 64); }

std::vector<int> LegalMovesInEngine() {
    std::vector<int> moves;
    for (int square = 0; square < 64; ++square) {
        const PieceGenerator generator = CheckCorrect(square);
        if (!generator) continue;
        // The list is shared by all squares, so it is cleared before each one. Otherwise targets
        // of the previous piece could be taken for this one's.
        ClearOurArray();
        if (!InitOurArray(generator, square)) continue;
        for (int slot = 0; slot < How_Many_Checking_Fields; ++slot)
            if (Array_Move_Figure[slot] != -1)
                moves.push_back(square * 64 + Array_Move_Figure[slot]);
    }
    ClearOurArray();
    return moves;
}

// Every check comes before PlaceInEngine, which is why a malformed line leaves the engine
// untouched.
bool SetUpPosition(std::string_view fen) {
    const std::vector<std::string> f = fieldsOf(fen);
    if (f.size() < 4 || f.size() > 6 || (f[1] != "w" && f[1] != "b")) return false;
    std::array<int, 64> board{};
    if (!parseBoard(f[0], board)) return false;
    const std::string& rights = f[2];
    if (rights != "-" && rights.find_first_not_of("KQkq") != std::string::npos) return false;
    const bool white = f[1] == "w";
    int passed = -1;
    if (f[3] != "-") {
        // For example "e6" is square 20, and 20 / 8 gives row 2, the 6th rank.
        passed = SquareOf(f[3]);
        // The square passed over lies on the 6th rank for White to move, the 3rd for Black.
        if (passed == -1 || passed / 8 != (white ? 2 : 5)) return false;
    }
    int fullMove = 1;
    if (f.size() == 6) {
        // stoi throws both for text without a number and for a number too large for int.
        try {
            fullMove = std::stoi(f[5]);
        } catch (...) {
            return false;
        }
        if (fullMove < 1) return false;
    }

    auto has = [&](char right) { return rights.find(right) != std::string::npos; };
    ChessPosition position;
    position.board = board;
    position.sideToMove = white ? 1 : 0;
    position.castling = {has('K'), has('Q'), has('k'), has('q')};
    position.enPassant = passed;
    PlaceInEngine(position);
    // A right lost before the position counts as lost at half-move 0.
    for (int& flag : King_Flag)
        if (flag != -1) flag = 0;
    for (int& flag : Rook_Flag)
        if (flag != -1) flag = 0;
    // Black to move in full move 3 gives 2 * 2 + 1 = 5 half-moves already played.
    How_Many_Steps = 2 * (fullMove - 1) + (white ? 0 : 1);
    return true;
}

// Writes the first four FEN fields and no move counters. Empty squares are counted in gap, which
// is written out before the next piece and at the end of a rank.
std::string PositionFen() {
    std::string out;
    for (int row = 0; row < 8; ++row) {
        int gap = 0;
        for (int col = 0; col < 8; ++col) {
            const int code = Chess_Board[row * 8 + col];
            // An invalid code is shown as an empty square here, while BoardProblems names it.
            if (code < 1 || code > 12) {
                ++gap;
                continue;
            }
            if (gap) out += static_cast<char>('0' + gap);
            gap = 0;
            out += pieceLetters[code - 1];
        }
        if (gap) out += static_cast<char>('0' + gap);
        if (row < 7) out += '/';
    }
    out += BlackOrWhite == 1 ? " w " : " b ";
    std::string rights;
    // A right needs both the king and the rook of that side unmoved, so both flags must still be
    // -1.
    if (King_Flag[0] == -1 && Rook_Flag[0] == -1) rights += 'K';
    if (King_Flag[0] == -1 && Rook_Flag[1] == -1) rights += 'Q';
    if (King_Flag[1] == -1 && Rook_Flag[2] == -1) rights += 'k';
    if (King_Flag[1] == -1 && Rook_Flag[3] == -1) rights += 'q';
    out += rights.empty() ? "-" : rights;
    out += ' ';
    out += Taking1 == -1 ? "-" : SquareName(Taking1);
    return out;
}

std::string BoardProblems() {
    std::string problems;
    for (int i = 0; i < 64; ++i) {
        const int code = Chess_Board[i];
        if (code < 0 || code > 12)
            problems += SquareName(i) + " holds code " + std::to_string(code) + "; ";
        else if (OBJ[i] != generatorOf(code))
            problems += SquareName(i) + " has a generator that does not fit code " +
                        std::to_string(code) + "; ";
    }
    return problems;
}

}  // namespace tavlorex::test
