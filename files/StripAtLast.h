// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

enum class KeepSide { Left, Right };

// Cuts text at the last occurrence of mark, keeping the part before it (Left) or after it
// (Right); text without the mark stays as it is. ("game.old.chp", '.', Left) -> "game.old".
void StripAtLast(std::string& text, char mark, KeepSide keep);
