// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises of the course, kept in a fourth file beside the three course files
// ("learexrt.chs"), which stay as they are: a reader that knows only those three shows every
// lesson and diagram, and a course without this file is read-only. All integers little-endian:
//
//   "TVEX", u8 version (1), u16 N, then N exercises, in the order of their diagrams:
//     u16 lesson, u16 diagram         0-based; the diagram's pieces are the start position
//     u32 id                          stable across editions of the course, for the progress
//     u8 side to move                 1 White, 0 Black
//     u8 castling                     1 White short, 2 White long, 4 Black short, 8 Black long
//     u8 en-passant target            a square, or 255 for none
//     u16 H, H bytes                  the hint in code page 1251 (H = 0: none)
//     u8 S (1..MaxExerciseSteps), then S steps:
//       u8 A (1..MaxAcceptedMoves), A moves    the learner's moves that solve; the first is shown
//       u8 R (0 or 1), R moves                 the reply the program makes (none after the last)
//   a move is u8 from, u8 to, u8 promotion (0, or the kind 2..5 a pawn becomes)

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char ExerciseFileName[] = "learexrt.chs";
inline constexpr int MaxExerciseSteps = 16;
inline constexpr int MaxAcceptedMoves = 64;
inline constexpr int MaxHintLength = 1000;

struct ExerciseMove {
    int from = 0, to = 0;
    int promotion = 0;  // kind 2 bishop .. 5 queen the pawn becomes, 0 for none

    bool operator==(const ExerciseMove&) const = default;
};

struct ExerciseStep {
    std::vector<ExerciseMove> accepted;  // at least one; the first is the course's solution
    bool hasReply = false;
    ExerciseMove reply;
};

struct Exercise {
    int lesson = 0, diagram = 0;
    std::uint32_t id = 0;
    int sideToMove = 1;
    int castling = 0;
    int enPassant = -1;
    std::string hint;  // code page 1251
    std::vector<ExerciseStep> steps;
};

// The bytes of the file for these exercises (the writer of the course compiler).
std::string EncodeExerciseFile(const std::vector<Exercise>& exercises);

// Reads the bytes of the file. Returns an empty string when they are sound, otherwise what is
// wrong, in Russian without a full stop; `exercises` is then empty. Refuses anything the format
// does not allow: a wrong header, a count or square out of range, a step that ends the line and
// still has a reply, two exercises on one diagram or out of order, bytes after the last one.
std::string ParseExerciseFile(std::string_view bytes, std::vector<Exercise>& exercises);
