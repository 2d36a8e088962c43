// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/SquareName.h"

// Rows count down from rank 8, so 36 is row 4, column 4: "e4". SquareOfName reverses this: (8 - 4)
// * 8 + 4 = 36.
std::string SquareName(int square) {
    if (square < 0 || square > 63) return "-";
    return {static_cast<char>('a' + square % 8), static_cast<char>('8' - square / 8)};
}

int SquareOfName(std::string_view name) {
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
        return -1;
    return (8 - (name[1] - '0')) * 8 + (name[0] - 'a');
}
