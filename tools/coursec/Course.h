// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course as the compiler reads it from its source: lessons with their text and diagrams.

#include <string>
#include <vector>

// A text of the course in code page 1251, with the source line of every character, so that a
// character the encoding cannot store is reported where it was written.
struct CourseText {
    std::string characters;  // code page 1251
    std::vector<int> lines;  // one source line per character
};

enum class DiagramOutcome { None, Check, Mate, Stalemate };

struct CoursePiece {
    int square;  // 0..63, 0 = a8, 63 = h1
    int code;    // 1..12
};

// One half-move of a game given in the source ("партия:"), in the long notation of the move list.
struct CourseMove {
    int line = 0;          // source line
    std::string text;      // as written, for messages
    int kind = 1;          // kind of the piece that moves, 1 pawn .. 6 king
    bool castles = false;  // "O-O" or "O-O-O"; from and to are the king's, filled in when played
    int from = -1, to = -1;
    bool capture = false;  // written with ":"
    int promotion = 0;     // kind 2..5 a pawn becomes, 0 for none
    char mark = 0;         // '+' check, '#' mate
};

struct CourseDiagram {
    std::string file;  // source file and line of its "диаграмма" line
    int line = 0;
    CourseText commentary;
    std::vector<int> highlights;
    std::vector<CoursePiece> pieces;
    bool fromGame = false;         // "партия:": the position is the one after these moves,
    std::vector<CourseMove> game;  // the initial position when there are none
    int sideToMove = -1;           // "ход:": 1 White, 0 Black, -1 not stated
    int movesOf = -1;  // "ходы:": the highlights are this piece's legal moves, -1 none
    DiagramOutcome outcome = DiagramOutcome::None;  // "итог:", for the side to move

    // An exercise: the learner plays the moves of "решение:" in turn with the program's
    // replies, starting with the side to move.
    std::vector<CourseMove> solution;
    struct Alternative {
        int step;  // 0-based learner's move it stands for
        CourseMove move;
    };
    std::vector<Alternative> alternatives;  // "также:"
    CourseText hint;                        // "подсказка:"
    bool IsExercise() const { return !solution.empty(); }
};

struct CourseLesson {
    std::string file;
    int line = 0;
    CourseText text;
    std::vector<CourseDiagram> diagrams;
};

struct Course {
    std::vector<CourseLesson> lessons;
};

// A refusal of the compiler: where and why.
struct CourseError {
    std::string file;
    int line;
    std::string message;  // Russian
};

std::string FormatCourseError(const CourseError& error);
