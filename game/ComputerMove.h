// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The computer's half-move: "Идет оценка..." and the wait cursor while the engine searches all
// its moves at the configured depth, then the move it chose is made, recorded and drawn, and
// the end of the game is tested. A move the engine offers that is not legal is not made.
void MakeComputerMove();
