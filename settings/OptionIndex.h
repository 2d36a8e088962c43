// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Index constants of the settings array Opt, generated from OptionList.def.

enum OptionIndex {
#define OPTION(index, name, def, low, high, valueName) name = index,
#include "res/OptionList.def"
#undef OPTION
};

inline constexpr int OptionCount = 35;
