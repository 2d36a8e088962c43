// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command "Новая игра" and the time-control question that comes before an ordinary new game.

// Whether an ordinary new game may begin: when the settings say so, its time control is asked
// first, and false returned on Cancel (the game on the board goes on).
bool TimeControlOfNewGameChosen();

// The command "Новая игра": TimeControlOfNewGameChosen, then LeaveGame(NewGame).
void NewGameCommand();
