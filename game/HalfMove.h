// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A half-move made in the game on the board, by the player or by the computer, and the steps
// that end every one of them.

// Who makes the half-move: the player's is saved when the settings ask for it, the computer's
// is spoken.
enum class MoveBy { Player, Computer };

// Makes the legal half-move from -> to (promotion as ExecuteMove takes it) unless the flag of
// the side to move has fallen, which ends the game instead. Then its sound, the turn to the
// other side, the clock, the selection cleared, the board drawn, the automatic save or the
// spoken move, and the test of the game's end. Returns whether the half-move was made.
bool MakeHalfMove(int from, int to, int promotion, MoveBy by);
