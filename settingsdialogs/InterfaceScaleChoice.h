// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface scales the settings offer ("Масштаб" on the page "Эффекты") and the one the
// program starts with.

#include <array>
#include <string>

// In per cent; 0 is the desktop's own scale, the default.
inline constexpr std::array<int, 5> OfferedScales = {0, 100, 125, 150, 200};

// The list text of an offered scale: "Как в системе", "100 %", ...
std::string ScaleText(int percent);

// The place of `percent` in OfferedScales; a scale not offered counts as the desktop's (0).
int OfferedScaleIndex(int percent);

// The scale stored in the profile that the start-up load reads, read before any window exists
// and without a word: the start-up load that follows reports what it finds wrong. 0 when there
// is none or it is not offered.
int StartupInterfaceScale();
