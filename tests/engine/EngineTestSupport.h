// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small readers of the target list shared by the engine tests.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/kestrune.h"
#include "tests/support/Position.h"

namespace tavlorex::test {

// Targets among the slots the last generator call uses.
inline std::set<int> ListedTargets() {
    std::set<int> targets;
    for (int i = 0; i < How_Many_Checking_Fields && i < 29; ++i)
        if (Array_Move_Figure[i] != -1) targets.insert(Array_Move_Figure[i]);
    return targets;
}

// Runs the generator of the piece on `square` on a cleared list, as the side of that piece.
inline std::set<int> GeneratedTargets(int square) {
    BlackOrWhite = Chess_Board[square] % 2;
    ClearOurArray();
    OBJ[square](square);
    return ListedTargets();
}

// The legal targets the program would show for the piece on `square`.
inline std::set<int> LegalTargets(int square) {
    BlackOrWhite = Chess_Board[square] % 2;
    ClearOurArray();
    InitOurArray(CheckCorrect(square), square);
    return ListedTargets();
}

inline std::set<int> Squares(const std::vector<std::string>& names) {
    std::set<int> squares;
    for (const std::string& name : names) squares.insert(SquareOf(name));
    return squares;
}

inline void Place(const std::string& fen) { ASSERT_TRUE(SetUpPosition(fen)) << fen; }

}  // namespace tavlorex::test
