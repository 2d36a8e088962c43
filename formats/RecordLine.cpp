// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/RecordLine.h"

#include <cstdio>
#include <sstream>

#include "formats/DecimalInt.h"
#include "formats/MoveKind.h"

namespace {

bool IsSquare(int v) { return v >= 0 && v <= 63; }

// An en-passant target lies behind a pawn that has just made its double step: on the 6th rank
// (row 2) after Black's, on the 3rd (row 5) after White's.
constexpr int kTargetRowAfterBlack = 2;
constexpr int kTargetRowAfterWhite = 5;
bool IsTargetOrNone(int v) {
    return v == -1 ||
           (IsSquare(v) && (v / 8 == kTargetRowAfterBlack || v / 8 == kTargetRowAfterWhite));
}

}  // namespace

std::string FormatRecordLine(const RecordLine& r) {
    char text[80];
    std::snprintf(text, sizeof text, "%d %d %d %d %d %c\n", r.from, r.to, r.captured,
                  r.enPassantTwoBack, r.enPassantOneBack, KindLetter(r.kind));
    return text;
}

std::optional<RecordLine> ParseRecordLine(const std::string& line) {
    std::istringstream in(line);
    std::string tokens[6], extra;
    for (auto& token : tokens)
        if (!(in >> token)) return std::nullopt;
    if (in >> extra) return std::nullopt;
    RecordLine r;
    if (!ReadDecimalInt(tokens[0], r.from) || !ReadDecimalInt(tokens[1], r.to) ||
        !ReadDecimalInt(tokens[2], r.captured) || !ReadDecimalInt(tokens[3], r.enPassantTwoBack) ||
        !ReadDecimalInt(tokens[4], r.enPassantOneBack) || tokens[5].size() != 1)
        return std::nullopt;
    r.kind = KindOfLetter(tokens[5][0]);
    const bool capturedOk = r.captured == -1 || (r.captured >= 1 && r.captured <= 12);
    if (r.kind < 0 || !IsSquare(r.from) || !IsSquare(r.to) || !capturedOk ||
        !IsTargetOrNone(r.enPassantTwoBack) || !IsTargetOrNone(r.enPassantOneBack))
        return std::nullopt;
    // The two targets come from the two sides' half-moves, so from different ranks.
    if (r.enPassantTwoBack != -1 && r.enPassantOneBack != -1 &&
        r.enPassantTwoBack / 8 == r.enPassantOneBack / 8)
        return std::nullopt;
    // An en-passant capture goes to the target the opponent's last half-move offered.
    if (r.kind == EnPassantCapture && r.to != r.enPassantOneBack) return std::nullopt;
    return r;
}

bool IsTargetOf(int square, int side) {
    return square == -1 || (IsSquare(square) && square / 8 == (side == 1 ? kTargetRowAfterWhite
                                                                         : kTargetRowAfterBlack));
}

bool FitsMover(const RecordLine& r, int mover) {
    return IsTargetOf(r.enPassantOneBack, 1 - mover) && IsTargetOf(r.enPassantTwoBack, mover);
}
