// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Play on the board from the keyboard while it has the focus. The arrow keys move a cursor
// over the cells of the screen; Enter or Space at the cursor is a click on its square, so
// both clicks of a move go through BoardClick with its rules. A typed move ("e2e4", "Кg1-f3",
// "Nf3", "O-O", "e8Ф") is collected letter by letter and played on Enter, again as the two
// clicks; a move that does not exist, or that fits several pieces, is only reported. The
// tutorial's exercise board takes the same keys, its clicks going to the exercise.
#include <string>

// Where the board's clicks go: the game's board, with its rules of a selected piece, or the
// tutorial's exercise board, where a click on a piece of the side to move selects it.
struct BoardInput {
    void (*click)(int x, int y);  // a left click at client x, y
    bool gameSelection;           // the game's selection rules apply to a typed move
};
BoardInput GameBoardInput();

// The cell (0..63, row by row from the top left of the drawn board) under the cursor.
int BoardCursorCell();
// A new window: the cursor on the cell of the player's king's pawn file, bottom row but one.
void ResetBoardCursor();
// The text typed so far and not yet played.
const std::string& TypedMoveText();

// A key for the board: key is a res::KeyCode (0 for a character without one), text the
// character typed. Returns true when the board used it.
bool BoardKey(int key, const std::string& text, const BoardInput& input = GameBoardInput());

// Plays the move `text` names in the position on the board, as the two clicks of its squares.
void PlayTypedMove(const std::string& text, const BoardInput& input = GameBoardInput());

// "e4, белый конь", "d5, пусто": the square and what stands on it in the position shown.
std::string SquareDescription(int square);
