// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed table of 15 colours (0x00BBGGRR) and the brushes made from it: 0..11 the colours
// the settings choose for the highlight frames, 12..14 the squares.

#include "platform/DrawContext.h"

inline constexpr int kBoardColourCount = 15;
extern const ui::Colour BoardColours[kBoardColourCount];

// The brush of entry `index`; an index outside the table gives entry 0.
ui::Brush BoardBrush(int index);
