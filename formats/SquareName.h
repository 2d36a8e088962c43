// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Squares by their algebraic names: 36 <-> "e4".
#include <string>
#include <string_view>

// "-" for a number off the board.
std::string SquareName(int square);

// The square a file letter a..h and a rank digit 1..8 name, or -1.
int SquareOfName(std::string_view name);
