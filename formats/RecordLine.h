// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record line of one half-move: what taking it back needs, and what a .chr file holds.
// Six fields separated by single blanks, ended by a line feed:
//   from to captured en-passant-two-back en-passant-one-back kind-letter
#include <optional>
#include <string>

struct RecordLine {
    int from = 0;
    int to = 0;
    int captured = -1;          // code of the piece taken, -1 for none
    int enPassantTwoBack = -1;  // en-passant target after half-move n - 2
    int enPassantOneBack = -1;  // en-passant target after half-move n - 1
    int kind = 0;               // MoveKind
};

// "52 36 -1 -1 -1 O\n"
std::string FormatRecordLine(const RecordLine& record);

// Reads a record line; blanks, tabs and the line end around the fields do not matter.
// Refuses anything that is not six well-formed fields with squares on the board, a piece
// code or -1 for the capture and one of the kind letters; en-passant targets off the 3rd and
// 6th ranks, or both on one rank; an en-passant capture that does not go to the target
// offered by the half-move before.
std::optional<RecordLine> ParseRecordLine(const std::string& line);

// Whether square is none (-1) or a target that a double step of side (1 White, 0 Black) leaves:
// on the 3rd rank after White's, on the 6th after Black's.
bool IsTargetOf(int square, int side);

// Whether the en-passant targets fit the side that made the half-move (1 White, 0 Black): the
// one before it from the opponent's double step, the one two before from the mover's own.
bool FitsMover(const RecordLine& record, int mover);
