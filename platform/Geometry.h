// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small value types shared by the drawing and window functions.

#include <cstdint>

namespace ui {

// A colour in the 0x00BBGGRR layout the board tables use (red in the lowest byte).
using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}
constexpr int RedOf(Colour c) { return int(c & 0xFF); }
constexpr int GreenOf(Colour c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return int((c >> 16) & 0xFF); }

// A rectangle in pixels; right and bottom are exclusive (a 40 x 40 square at 40, 40 is
// {40, 40, 80, 80}).
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Rect Shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    constexpr bool Contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int cx = 0, cy = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// The desktop's colours for the usual roles.
enum class SystemColour { Window, WindowText, Highlight, HighlightText, ButtonFace };
Colour GetSystemColour(SystemColour role);

}  // namespace ui
