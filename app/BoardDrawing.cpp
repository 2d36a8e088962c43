// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardDrawing.h"

#include "app/BoardColours.h"
#include "app/Caption.h"
#include "app/CChessDlg.h"
#include "engine/kestrune.h"
#include "game/GameState.h"
#include "res/Strings.h"
#include "res/resource.h"

namespace {

constexpr ui::Colour kBackground = 0xBFBFBF;
constexpr ui::Colour kLabelBackground = 0xBEBEBE;

ui::Rect SquareRect(int square) {
    const int r = square / 8, c = square % 8;
    const int x = kBoardOrigin + kSquareSize * c, y = kBoardOrigin + kSquareSize * r;
    return {x, y, x + kSquareSize, y + kSquareSize};
}

bool IsSquare(int v) { return v >= 0 && v < 64; }

void DrawSquares(ui::DrawContext& dc) {
    for (int square = 0; square < 64; ++square) {
        const int p = (square / 8 + square % 8) % 2;
        dc.FillRect(SquareRect(square), BoardBrush(13 + p * (Opt[0] - 1)));
    }
}

void DrawGrid(ui::DrawContext& dc, const CChessDlg& dlg) {
    for (int q = 40; q <= 360; q += 40) {
        for (int k = 0; k < 2; ++k) {
            dc.SelectPen(k == 0 ? dlg.WhitePen : dlg.BlackPen);
            dc.MoveTo(40, q + k);
            dc.LineTo(360, q + k);
            dc.MoveTo(q + k, 40);
            dc.LineTo(q + k, 360);
        }
    }
}

void DrawCoordinates(ui::DrawContext& dc, const CChessDlg& dlg) {
    dc.SetBackgroundColour(kLabelBackground);
    dc.SetBackgroundOpaque(true);
    dc.SetTextColour(0x000000);
    dc.SelectFont(dlg.LabelFont);
    const int rankX[2] = {20, 370}, fileY[2] = {10, 365};
    for (int side = 0; side < 2; ++side) {
        for (int d = 0; d < 8; ++d) {
            dc.TextOut(rankX[side], 331 - 40 * d, std::string(1, char('1' + d)));
            dc.TextOut(54 + 40 * d, fileY[side], std::string(1, char('A' + d)));
        }
    }
}

void DrawPieces(ui::DrawContext& dc) {
    for (int square = 0; square < 64; ++square) {
        const ui::Rect r = SquareRect(square);
        dc.DrawIcon(r.left + kIconInset, r.top + kIconInset,
                    (Chess_Board[square] + Opt[1]) & 0xFFFF);
    }
}

void UpdateGameCommands(CChessDlg& dlg) {
    dlg.GetEdit(IDC_SIDE_TO_MOVE)
        .SetText(res::String(How_Many_Steps % 2 == 0 ? IDS_WHITE_TO_MOVE : IDS_BLACK_TO_MOVE));
    const bool cancel = CancelSelectionAllowed(), takeBack = TakeBackAllowed();
    dlg.GetButton(IDC_CANCEL_SELECTION).Enable(cancel);
    dlg.EnableMenuItem(IDC_CANCEL_SELECTION, cancel);
    dlg.GetButton(IDC_TAKE_BACK).Enable(takeBack);
    dlg.EnableMenuItem(IDC_TAKE_BACK, takeBack);
    dlg.GetButton(IDC_RESIGN).Enable(NumbHfStep == 0);
    dlg.GetButton(IDC_DRAW).Enable(NumbHfStep == 0);
    const bool gameEnds = NumbHfStep != 1 && GameMode != 2;
    dlg.EnableMenuItem(IDC_RESIGN, gameEnds);
    dlg.EnableMenuItem(IDC_DRAW, gameEnds);
    dlg.GetControl(IDC_MOVE_LIST).Show(Opt[13] != 0 && GameMode < 2);
}

void DrawFrames(ui::DrawContext& dc) {
    bool anyTarget = false;
    for (int target : Array_Move_Figure)
        if (target != -1) anyTarget = true;
    if (Opt[4] != 0 || GameMode == 2)
        for (int target : Array_Move_Figure)
            if (IsSquare(target)) dc.FrameRect(SquareRect(target), BoardBrush(Opt[31]));
    if (Opt[5] != 0 && GameMode != 2 && anyTarget && IsSquare(START))
        dc.FrameRect(SquareRect(START), BoardBrush(Opt[32]));
}

}  // namespace

bool TakeBackAllowed() {
    return How_Many_Steps > 0 && NumbHfStep == 0 && Opt[7] != 0 &&
           (Opt[16] == 0 || HolidayToday == 1);
}

bool CancelSelectionAllowed() {
    return NumbHfStep == 1 && Opt[6] != 0 && (Opt[17] == 0 || HolidayToday == 1);
}

void DrawBoard() {
    if (!MainDlg || !MainDlg->BoardSurface) return;
    CChessDlg& dlg = *MainDlg;
    ui::DrawContext& dc = dlg.BoardSurface->Context();
    dc.FillRect({0, 0, kBoardSurfaceWidth, kBoardSurfaceHeight}, ui::Brush{kBackground});
    DrawSquares(dc);
    DrawGrid(dc, dlg);
    DrawCoordinates(dc, dlg);
    DrawPieces(dc);
    UpdateGameCommands(dlg);
    DrawFrames(dc);
    dlg.BoardSurface->CopyTo(dlg, 0, 0);
    UpdateCaption();
}
