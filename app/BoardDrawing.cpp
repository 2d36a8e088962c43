// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardDrawing.h"

#include "app/BoardHighlights.h"
#include "app/CChessDlg.h"
#include "app/Caption.h"
#include "app/ClockDrawing.h"
#include "engine/kestrune.h"
#include "game/BoardOrientation.h"
#include "game/ComputerMove.h"
#include "game/GameState.h"
#include "game/Hint.h"
#include "game/Review.h"
#include "game/UndoRules.h"
#include "res/Strings.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "window/BoardColours.h"

namespace {

constexpr ui::Colour kBackground = 0xBFBFBF;
constexpr ui::Colour kLabelBackground = 0xBEBEBE;

// Keeps -1, the mark of an unused target, and other values off the board away from CellOfSquare
// and CellRect.
bool IsSquare(int v) { return v >= 0 && v < 64; }

void DrawSquares(ui::DrawContext& dc) {
    // A cell and the square it shows have the same colour, turned or not.
    for (int cell = 0; cell < 64; ++cell) {
        const int p = (cell / 8 + cell % 8) % 2;
        dc.FillRect(CellRect(cell), BoardBrush(13 + p * (Opt[DarkSquareColour] - 1)));
    }
}

void DrawGrid(ui::DrawContext& dc, const CChessDlg& dlg) {
    for (int q = 40; q <= 360; q += 40) {
        for (int k = 0; k < 2; ++k) {
            // The black line right beside the white one, one fine engraved line at any scale.
            dc.SelectPen(k == 0 ? dlg.WhitePen : dlg.BlackPen);
            dc.MoveTo(40, q);
            dc.HairlineTo(360, q, k);
            dc.MoveTo(q, 40);
            dc.HairlineTo(q, 360, k);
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
            // The labels are worked out from the square each edge cell shows, so they follow a
            // turned board. If cell 0 shows square 63, the rank is 8 - 63 / 8 = 1 and the file is
            // 63 % 8 = 7, H.
            const int rank = 8 - SquareOfCell(8 * d) / 8, file = SquareOfCell(d) % 8;
            dc.TextOut(rankX[side], 51 + 40 * d, std::string(1, char('0' + rank)));
            dc.TextOut(54 + 40 * d, fileY[side], std::string(1, char('A' + file)));
        }
    }
}

void DrawPieces(ui::DrawContext& dc, const ShownPosition& shown) {
    for (int cell = 0; cell < 64; ++cell) {
        const ui::Rect r = CellRect(cell);
        dc.DrawIcon(r.left + kIconInset, r.top + kIconInset,
                    (shown.board[SquareOfCell(cell)] + Opt[PieceIconBase]) & 0xFFFF);
    }
}

// The side to move, or the mark of a past position or of a finished game.
int SideToMoveText(const ShownPosition& shown) {
    if (shown.past) return IDS_REVIEWING;
    if (GameIsOver() && GameMode != GameModeTutorial) return IDS_GAME_OVER;
    // As the engine holds it: a set-up position may start with Black to move.
    return BlackOrWhite == 1 ? IDS_WHITE_TO_MOVE : IDS_BLACK_TO_MOVE;
}

void UpdateReviewCommands(CChessDlg& dlg) {
    const bool back = ReviewBackAllowed(), forward = ReviewForwardAllowed();
    dlg.EnableMenuItem(ID_REVIEW_FIRST, back);
    dlg.EnableMenuItem(ID_REVIEW_BACK, back);
    dlg.EnableMenuItem(ID_REVIEW_FORWARD, forward);
    dlg.EnableMenuItem(ID_REVIEW_LAST, forward);
    dlg.EnableMenuItem(ID_TURN_BOARD, GameMode != GameModeTutorial);
}

void UpdateGameCommands(CChessDlg& dlg, const ShownPosition& shown) {
    dlg.GetEdit(IDC_SIDE_TO_MOVE).SetText(res::String(SideToMoveText(shown)));
    // While the computer thinks, nothing may change the game.
    const bool idle = !ComputerThinking();
    const bool cancel = idle && CancelSelectionAllowed(),
               takeBack = idle && TakeBackAllowed() && !shown.past;
    dlg.GetButton(IDC_CANCEL_SELECTION).Enable(cancel);
    dlg.EnableMenuItem(IDC_CANCEL_SELECTION, cancel);
    dlg.GetButton(IDC_TAKE_BACK).Enable(takeBack);
    dlg.EnableMenuItem(IDC_TAKE_BACK, takeBack);
    dlg.EnableMenuItem(ID_HINT, HintAllowed());
    const bool over = GameIsOver();
    dlg.GetButton(IDC_RESIGN).Enable(idle && NumbHfStep == 0 && !over);
    dlg.GetButton(IDC_DRAW).Enable(idle && NumbHfStep == 0 && !over);
    const bool gameEnds = idle && NumbHfStep != 1 && GameMode != GameModeTutorial && !over;
    dlg.EnableMenuItem(IDC_RESIGN, gameEnds);
    dlg.EnableMenuItem(IDC_DRAW, gameEnds);
    const bool moveList = Opt[ShowMoveList] != 0 && GameMode != GameModeTutorial;
    dlg.GetControl(IDC_MOVE_LIST).Show(moveList);
    // The picture stands in the place of a hidden move list; behind a shown one, which keeps to
    // whole lines, its lower edge would show below the list.
    dlg.GetControl(IDC_DECORATION).Show(!moveList && GameMode != GameModeTutorial);
    UpdateReviewCommands(dlg);
}

// The selection's frames belong to the game's own position, not to a past one.
void DrawFrames(ui::DrawContext& dc) {
    bool anyTarget = false;
    for (int target : Array_Move_Figure)
        if (target != -1) anyTarget = true;
    if (Opt[ShowTargetSquares] != 0 || GameMode == GameModeTutorial)
        for (int target : Array_Move_Figure)
            if (IsSquare(target))
                dc.FrameRect(CellRect(CellOfSquare(target)), BoardBrush(Opt[TargetSquareColour]));
    if (Opt[ShowStartSquare] != 0 && GameMode != GameModeTutorial && anyTarget && IsSquare(START))
        dc.FrameRect(CellRect(CellOfSquare(START)), BoardBrush(Opt[StartSquareColour]));
    // A hint shows both of its squares whatever the frame settings: it has nothing else to show.
    if (const int hint = ShownHint(); hint >= 0) {
        dc.FrameRect(CellRect(CellOfSquare(hint / 64)), BoardBrush(Opt[StartSquareColour]));
        dc.FrameRect(CellRect(CellOfSquare(hint % 64)), BoardBrush(Opt[TargetSquareColour]));
    }
}

}  // namespace

void app::DrawBoard() {
    if (!MainDlg || !MainDlg->BoardSurface) return;
    CChessDlg& dlg = *MainDlg;
    // The states from before the computer thought first, for the game's to be set over them.
    if (!ComputerThinking()) dlg.RestoreCommandsAfterThinking();
    ui::DrawContext& dc = dlg.BoardSurface->Context();
    dc.FillRect({0, 0, kBoardSurfaceWidth, kBoardSurfaceHeight}, ui::Brush{kBackground});
    const ShownPosition shown = CurrentShownPosition();
    DrawSquares(dc);
    DrawHighlights(dc, shown);
    DrawGrid(dc, dlg);
    DrawCoordinates(dc, dlg);
    DrawPieces(dc, shown);
    UpdateGameCommands(dlg, shown);
    if (!shown.past) DrawFrames(dc);
    DrawClocks(dc);
    dlg.BoardSurface->CopyTo(dlg, 0, 0);
    FitWindowToClocks();
    dlg.ClientCellsChanged();
    UpdateCaption();
    if (ComputerThinking()) dlg.GreyCommandsWhileThinking();
}
