// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the settings table as data: what the store and the range checks need to know of
// each of the 35 settings.

#include <array>

#include "settings/OptionIndex.h"

struct OptionRow {
    int defaultValue;
    int low, high;          // the values a stored profile may bring
    const char* valueName;  // the name the settings store keeps the value under
};

inline constexpr std::array<OptionRow, OptionCount> OptionTable = {{
#define OPTION(index, name, def, low, high, valueName) {def, low, high, valueName},
#include "res/OptionList.def"
#undef OPTION
}};

// The two board appearances: Opt[DarkSquareColour] and Opt[PieceIconBase] always go together.
inline constexpr int StandardDarkSquares = 0, StandardPieceIcons = 138;
inline constexpr int ElaborateDarkSquares = 2, ElaboratePieceIcons = 160;

// Whether the pair is one of the two appearances.
constexpr bool ValidAppearance(int darkSquareColour, int pieceIconBase) {
    return (darkSquareColour == StandardDarkSquares && pieceIconBase == StandardPieceIcons) ||
           (darkSquareColour == ElaborateDarkSquares && pieceIconBase == ElaboratePieceIcons);
}

// Whether `value` lies in the table's range for setting `index`.
constexpr bool InOptionRange(int index, int value) {
    return value >= OptionTable[index].low && value <= OptionTable[index].high;
}
