// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The computer's half-move: "Идет оценка..." and the wait cursor while the engine searches all
// its moves at the configured depth, then the move it chose is made, recorded and drawn, and
// the end of the game is tested. A move the engine offers that is not legal is not made.
void MakeComputerMove();

// The move index (from * 64 + to) the computer would play for the side to move now, found by
// the same search, or -1 when the engine offers no legal move. Nothing is played, and the
// engine's state (bound, choice, evaluation count, scratch) is afterwards what it was before.
int ComputerChoice();
