// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which way up the board is drawn, and the one mapping between the cells of the screen and the
// engine's squares. A cell is numbered like a square, row by row from the top left corner of the
// drawn board; on a board that is not turned each cell shows the square of its own number.

// Whether Black stands at the bottom: the settings' rule for the game in progress, turned once
// more by each "Перевернуть доску". The tutorial's board is never turned.
bool BoardTurned();

// The engine square shown in cell `cell` (0..63), and the cell that shows square `square`.
int SquareOfCell(int cell);
int CellOfSquare(int square);

// The command "Перевернуть доску": turns the board and redraws it.
void TurnBoard();
// A new game: the turns of the command are dropped, the settings alone decide again.
void ResetBoardTurn();
