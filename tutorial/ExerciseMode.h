// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises of the tutorial. A diagram that is an exercise is played on the tutorial board:
// a right move earns praise and the program's reply written in the course, a wrong one the
// course's hint, and "Показать решение" plays the rest of the line. Solved exercises are kept
// per user (ExerciseProgress.h).

#include <string>

// Reads the exercise file on entering the tutorial. Without the file the course is read-only;
// a damaged file is reported with its name and the course is read-only as well.
void LoadTutorialExercises();
// Forgets the exercises on leaving the tutorial and hides their controls.
void EndTutorialExercises();

// The page on display: when its diagram is an exercise (the board already holds the diagram's
// pieces), starts it; shows the exercise's controls only then.
void ShowPageExercise(int lesson, int diagram);
// " · решено 3 из 4" for a lesson with exercises, empty otherwise.
std::string LessonProgressText(int lesson);

// A left click on the board while the tutorial is on.
void TutorialBoardClick(int x, int y);
// The learner's piece whose targets are framed, or -1.
int ExerciseSelection();
// Button "Показать решение"; once the exercise is over it reads "Заново" and starts it again.
void ShowExerciseSolution();
