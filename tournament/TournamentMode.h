// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tournament mode of the main window: beginning each game of the schedule, postponing,
// creating and loading a tournament, and the tournament table.

// The last step of a new game in tournament mode: pairs the next game from the file, or
// shows a finished tournament and returns to ordinary games.
void ContinueTournament();

// Command "&Отложить турнир": keeps the game in progress as the next one and leaves
// tournament mode.
void PostponeTournament();

// Follow-up of leaving the game for a new tournament: the new-tournament dialog, and the
// first game when the user starts at once.
void NewTournamentAction();

// Follow-up of leaving the game to load a tournament: asks for its file and starts it.
void LoadTournamentAction();

// Command "&Турнирная таблица".
void ShowTournamentTable();

// Command "Экспорт турнира в PGN": the kept games of the tournament in progress, or outside
// tournament mode of a tournament file the user picks (a finished one too).
void ExportTournamentCommand();

// Command "Кросс-таблица": the crosstable; a kept game picked there is opened for review, the
// tournament postponed (and taken up again at once when the game cannot be opened). Outside
// tournament mode, of a tournament file the user picks (a finished one too).
void ShowCrosstable();
