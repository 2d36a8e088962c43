// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: dialog 102 with the board drawn on its client area.

#include <memory>
#include <utility>
#include <vector>

#include "platform/Dialog.h"
#include "platform/DrawContext.h"
#include "platform/Ticker.h"
#include "window/MainWindow.h"

class CChessDlg : public ui::Dialog {
public:
    CChessDlg();
    ~CChessDlg() override;

    bool OnInitDialog() override;
    // Closing the window, F10, Escape and "Выход" all leave through LeaveGame.
    void OnClose() override;
    void OnCancel() override;
    // Enter on no control would end the dialog without the save question: it does nothing.
    void OnOK() override {}
    void OnLButtonDown(int x, int y) override;
    // Escape becomes F10 before the accelerators see it.
    bool PreTranslateKey(ui::KeyStroke& key) override;
    // The board with the focus: keyboard play (BoardKeyboard).
    bool OnClientKey(const ui::KeyStroke& key) override;
    // A square's tooltip: its name and what stands on it.
    std::string ClientToolTip(int x, int y) override;
    // The board's cells for screen readers: each named as its tooltip.
    std::string ClientCellName(int cell) override;
    ui::Rect ClientCellRect(int cell) override;

    // ---- Kept for the whole run (made by OnInitDialog, freed by ShutDown) -----------------
    std::unique_ptr<ui::Surface> BoardSurface;  // 394 x 406, the board is drawn here whole
    ui::Pen WhitePen{0xFFFFFF, 1};
    ui::Pen BlackPen{0x000000, 1};
    ui::Font LabelFont;
    ui::Rect LayoutRects[2];                  // game and tutorial layout, outer window rectangles
    std::unique_ptr<ui::Ticker> ClockTicker;  // shows the clocks as they run

    // While the computer thinks, the menu items of the commands that wait for it are grey;
    // afterwards they are as they were before (MainCommands.cpp). DrawBoard calls both.
    void GreyCommandsWhileThinking();
    void RestoreCommandsAfterThinking();

private:
    // Routes the menu commands, buttons and sliders to their handlers (MainCommands.cpp).
    void WireCommands();

    // The menu states that GreyCommandsWhileThinking found, by command id.
    std::vector<std::pair<int, bool>> commandsBeforeThinking_;
};

// The main window object; MainWnd (window/MainWindow.h) is the same window as a dialog.
extern CChessDlg* MainDlg;

// Board surface size: the board (406 pixels high) and the clocks' strip under it, which the
// window shows only while the game has a time control.
inline constexpr int kBoardSurfaceWidth = 394;
inline constexpr int kBoardSurfaceHeight = 446;
