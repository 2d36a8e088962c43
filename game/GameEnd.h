// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// After a half-move or a load: at mate or stalemate (Check 2 or 3), or when a rule ends the game
// (GameEndCause, a draw by rule found here), shows the summary, records a tournament game's
// result and starts a new game, or (outside a tournament, when the user asks to look at it)
// keeps the finished game on the board. True when the game has ended.
bool CheckGameEnd();

// Resignation (4) and an agreed draw (5): asks the question and, confirmed, ends the game with
// that status as CheckGameEnd does.
void ConfirmGameEnd(const std::string& question, int status);

// The command "Ничья": a draw the rules allow to claim ends the game at once, without asking the
// other side; otherwise the question of an agreed draw.
void DrawCommand();
