// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BoardColours.h"

// Colours are picked by index, so the order of entries matters; BoardBrush turns an index such as
// -1 or 15 into entry 0.
const ui::Colour BoardColours[kBoardColourCount] = {
    0x0033FF, 0x00FF37, 0xFF0000, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000080, 0x008000,
    0x800000, 0x808000, 0x800080, 0x008080, 0x000000, 0xFFFFFF, 0x7F7F7F,
};

ui::Brush BoardBrush(int index) {
    return ui::Brush{BoardColours[index >= 0 && index < kBoardColourCount ? index : 0]};
}
