// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RecordLine.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "game/MoveKind.h"

namespace {

// The whole token has to be a number: "12x" leaves a rest, "+5" does not start as from_chars
// expects, and a value too large for int sets the error.
bool ParseInt(const std::string& token, int& value) {
    const char* end = token.data() + token.size();
    auto [next, error] = std::from_chars(token.data(), end, value);
    return error == std::errc() && next == end;
}

bool IsSquare(int v) { return v >= 0 && v <= 63; }
bool IsSquareOrNone(int v) { return v == -1 || IsSquare(v); }

}  // namespace

std::string FormatRecordLine(const RecordLine& r) {
    char text[80];
    // Five ints of at most 11 characters, with the spaces, letter, newline and terminator, stay
    // below 80.
    std::snprintf(text, sizeof text, "%d %d %d %d %d %c\n", r.from, r.to, r.captured,
                  r.enPassantTwoBack, r.enPassantOneBack, KindLetter(r.kind));
    return text;
}

std::optional<RecordLine> ParseRecordLine(const std::string& line) {
    std::istringstream in(line);
    std::string tokens[6], extra;
    // Splitting at white space lets the newline that FormatRecordLine writes pass; a line with
    // fewer than six fields is refused.
    for (auto& token : tokens)
        if (!(in >> token)) return std::nullopt;
    // A seventh field refuses the line too.
    if (in >> extra) return std::nullopt;
    RecordLine r;
    if (!ParseInt(tokens[0], r.from) || !ParseInt(tokens[1], r.to) ||
        !ParseInt(tokens[2], r.captured) || !ParseInt(tokens[3], r.enPassantTwoBack) ||
        !ParseInt(tokens[4], r.enPassantOneBack) || tokens[5].size() != 1)
        return std::nullopt;
    r.kind = KindOfLetter(tokens[5][0]);
    // No capture is written as -1; 0, the code of an empty square, is refused.
    const bool capturedOk = r.captured == -1 || (r.captured >= 1 && r.captured <= 12);
    // Callers use these fields as array indices (PositionHistory.cpp reads board[r.from]), so
    // nothing out of range may get through.
    if (r.kind < 0 || !IsSquare(r.from) || !IsSquare(r.to) || !capturedOk ||
        !IsSquareOrNone(r.enPassantTwoBack) || !IsSquareOrNone(r.enPassantOneBack))
        return std::nullopt;
    // An en-passant capture ends on the 6th or the 3rd rank, with the pawn taken beside it.
    if (r.kind == EnPassantCapture && r.to / 8 != 2 && r.to / 8 != 5) return std::nullopt;
    return r;
}
