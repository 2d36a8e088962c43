// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tutorial mode of the main window: entering and leaving it, showing a page, and the
// handlers of its picture buttons and sliders.

// Tutorial state, program-wide.
extern int CurrentLesson;       // 0-based lesson on display
extern int CurrentDiagram;      // 0-based diagram of CurrentLesson
extern int ShownLesson;         // the lesson whose text box 1004 holds; -1 at start, never reset
extern int ModeBeforeTutorial;  // GameMode when the tutorial was entered
extern int AutosavedBeforeTutorial;  // 1: the game was saved on entering and comes back on leaving

// Menu command "Обучение игре" (F7). A damaged course is reported and the tutorial not entered.
// What the computer is thinking about is taken back first, and asked again when the tutorial is
// not entered.
void EnterTutorial();
// Button 1001: stores the page reached (as the settings ask) and brings the game back.
void LeaveTutorial();
// Shows the page CurrentLesson, CurrentDiagram. A damaged page is reported and the tutorial
// left, the game coming back as on a normal leave; returns false then.
bool ShowTutorialPage();
// Writes "Урок N из M", with the lesson's solved exercises, into the lesson counter.
void ShowLessonCounter();

// Navigation: buttons 1000, 1003, 1043, 1044 and the release of sliders 1022 and 1045. Each
// shows the page again, also when nothing changed.
void PreviousLesson();
void NextLesson();
void PreviousDiagram();
void NextDiagram();
void LessonSliderReleased();
void DiagramSliderReleased();
