// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the course source, UTF-8 text files of this form:
//
//     # a comment line
//     урок
//     The lesson's text; its lines are joined with single blanks.
//
//     диаграмма
//     белые: Крe1 Фd1 Лa1 e2 f2        pieces: Кр Ф Л С К or nothing for a pawn, then the square
//     черные: Крe8 Кb8
//     поля: e4 d5 a1-a8                highlighted squares; a range is a rank, file or diagonal
//     ход: белые                       side to move: the position is a game position
//     ходы: d1                         the highlights are the legal moves of the piece on d1
//     итог: мат                        шах, мат or пат for the side to move
//     партия: 1. e2-e4 e7-e5 2. Кg1-f3 the position after these moves, instead of the pieces;
//                                      "партия:" alone is the initial position
//     Any other line is the diagram's commentary.
//
// Every lesson needs a text and at least one diagram; a diagram needs neither pieces nor text.

#include <istream>
#include <string>
#include <vector>

#include "tools/coursec/Course.h"

// Appends the lessons of one source file to the course; every refusal goes to errors.
void ParseCourseSource(const std::string& fileName, std::istream& in, Course& course,
                       std::vector<CourseError>& errors);

// Reads every "*.txt" file of the folder, in the order of their names.
void LoadCourseFolder(const std::string& folder, Course& course, std::vector<CourseError>& errors);
