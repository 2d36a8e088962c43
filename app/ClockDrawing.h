// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two clocks of a game with a time control, in a strip under the board: White's on the
// left, Black's on the right, the running one light and framed, the time left as "m:ss" and
// with tenths under ten seconds. Without a time control the strip is not in the window.

#include <string>

#include "platform/DrawContext.h"

// The strip below the board part of the board surface.
inline constexpr int kClockStripTop = 406;
inline constexpr int kClockStripHeight = 40;

// Draws the strip into the board surface (blank without a time control).
void DrawClocks(ui::DrawContext& dc);

// The rectangle of a side's clock (1 White, 0 Black) in the board surface.
ui::Rect ClockRect(int side);

// The tooltip over a clock: "Часы белых: осталось 4:59 (идут)"; empty elsewhere.
std::string ClockToolTip(int x, int y);

// What the window's timer does: the game's clock ticks, and the clocks are shown again when
// what they show has changed.
void TickClocks();

// How much taller the game layout is for the clocks of the game on the board (0 without).
int ClockStripExtraHeight();

// In the game layout: the window grows or shrinks by the clocks' strip as the game on the
// board has a time control or not; its top-left corner stays.
void FitWindowToClocks();
