// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ClockDrawing.h"

#include <string>

#include "app/CChessDlg.h"
#include "game/ClockTimer.h"
#include "game/GameClock.h"
#include "game/GameState.h"

namespace {

// Paints both clocks into the bottom strip of the board surface and keeps the window's height in
// step with them. WhatToShow takes a snapshot of the clocks; Draw paints it and stores it in
// lastShown. A full board redraw goes through DrawClocks and paints unconditionally, while the
// ticker set up by the main window goes through TickClocks, which compares snapshots first.
constexpr ui::Colour kBackground = 0xBFBFBF;
constexpr ui::Colour kRunningFace = 0xFFFFFF;
constexpr ui::Colour kStoppedFace = 0xD9D9D9;
constexpr ui::Colour kRunningText = 0x000000;
constexpr ui::Colour kStoppedText = 0x555555;
constexpr ui::Colour kLowTime = 0x0000C0;  // red
constexpr ui::Colour kRunningFrame = 0x000000;
constexpr ui::Colour kStoppedFrame = 0x8C8C8C;

const ui::Font kLabelFont{"Liberation Sans", 14, 0, 400};
const ui::Font kTimeFont{"Liberation Sans", 24, 0, 700};

// What the strip showed last, so that a tick draws only when it changes.
struct Shown {
    bool on = false;
    int running = -1;
    std::string faces[2];
    bool operator==(const Shown&) const = default;
};
Shown lastShown;

// The tutorial shows its texts below the board, the game's clock stays hidden meanwhile.
bool ClocksShown() { return GameClock().On() && GameMode != GameModeTutorial; }

// With the clocks hidden, the other fields keep their defaults, so two such snapshots compare
// equal and ticks draw nothing.
Shown WhatToShow() {
    Shown s;
    s.on = ClocksShown();
    if (!s.on) return s;
    s.running = RunningClockSide();
    for (int side = 0; side < 2; ++side) s.faces[side] = ClockFace(ClockRemaining(side));
    return s;
}

void DrawClock(ui::DrawContext& dc, int side, const Shown& s) {
    const ui::Rect r = ClockRect(side);
    const bool running = s.running == side;
    dc.FillRect(r, ui::Brush{running ? kRunningFace : kStoppedFace});
    dc.FrameRect(r, ui::Brush{running ? kRunningFrame : kStoppedFrame});
    // A second frame one pixel further in doubles the border of the running clock.
    if (running) dc.FrameRect(r.Shrunk(1), ui::Brush{kRunningFrame});
    dc.SetBackgroundOpaque(false);
    dc.SetTextColour(running ? kRunningText : kStoppedText);
    dc.SelectFont(kLabelFont);
    const std::string label = side == 1 ? "Белые" : "Черные";
    const ui::Size labelSize = dc.TextExtent(label);
    dc.TextOut(r.left + 8, r.top + (r.Height() - labelSize.cy) / 2, label);
    const std::string& face = s.faces[side];
    // Low time overrides the running and stopped text colours alike; a remainder of exactly 10'000
    // is not yet low.
    const bool low = ClockRemaining(side) < 10'000;
    dc.SetTextColour(low ? kLowTime : running ? kRunningText : kStoppedText);
    dc.SelectFont(kTimeFont);
    const ui::Size faceSize = dc.TextExtent(face);
    // Placed by its measured width, so the right edge stays 8 pixels inside the frame as the text
    // gets shorter.
    dc.TextOut(r.right - 8 - faceSize.cx, r.top + (r.Height() - faceSize.cy) / 2, face);
    dc.SetBackgroundOpaque(true);
}

void Draw(ui::DrawContext& dc, const Shown& s) {
    // Wiped even when the clocks are off, which clears the strip of an earlier game's clocks.
    dc.FillRect({0, kClockStripTop, kBoardSurfaceWidth, kClockStripTop + kClockStripHeight},
                ui::Brush{kBackground});
    if (s.on)
        for (int side : {1, 0}) DrawClock(dc, side, s);
    lastShown = s;
}

}  // namespace

ui::Rect ClockRect(int side) {
    // White spans 40 to 192 and Black 208 to 360, so the pair lines up with the board's outer
    // edges at 40 and 360.
    const int left = side == 1 ? 40 : 208;
    return {left, kClockStripTop - 2, left + 152, kClockStripTop + kClockStripHeight - 6};
}

void DrawClocks(ui::DrawContext& dc) { Draw(dc, WhatToShow()); }

std::string ClockToolTip(int x, int y) {
    if (!ClocksShown()) return {};
    for (int side : {1, 0}) {
        if (!ClockRect(side).Contains(x, y)) continue;
        return std::string(side == 1 ? "Часы белых" : "Часы черных") + ": осталось " +
               ClockFace(ClockRemaining(side)) + (RunningClockSide() == side ? " (идут)" : "");
    }
    return {};
}

void TickClocks() {
    // Comes before the snapshot so that it holds the new time, and before the window check so that
    // the game's clock ticks even with nothing to draw on.
    TickGameClock();
    if (!MainDlg || !MainDlg->BoardSurface) return;
    const Shown s = WhatToShow();
    if (s == lastShown) return;
    Draw(MainDlg->BoardSurface->Context(), s);
    MainDlg->BoardSurface->CopyTo(*MainDlg, 0, 0);
    FitWindowToClocks();
}

int ClockStripExtraHeight() { return ClocksShown() ? kClockStripHeight : 0; }

void FitWindowToClocks() {
    if (!MainDlg || GameMode == GameModeTutorial) return;
    // Worked out from the stored layout, not the current height, so repeated calls don't add the
    // strip twice: 100 to 550 gives 450, or 490 with clocks.
    const int height = MainDlg->LayoutRects[GameLayout].Height() + ClockStripExtraHeight();
    const ui::Rect now = MainDlg->WindowRect();
    if (now.Height() != height) MainDlg->MoveWindow(now.left, now.top, now.Width(), height);
}
