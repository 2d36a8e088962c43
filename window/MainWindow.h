// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the folders below app/ see it: a dialog, null while none is open, and what
// only app/ knows how to do with it, asked for by purpose.

#include "platform/Dialog.h"

// The window that owns the program's messages and the main window's controls; set while the
// main window is open (app/CChessDlg).
extern ui::Dialog* MainWnd;

enum WindowLayout { GameLayout = 0, TutorialLayout = 1 };

// What app/ does for the main window; it installs them as the window is made (app/CChessDlg).
struct MainWindowActions {
    // Draws the board and brings the window's texts, command states and caption up to date.
    void (*drawBoard)() = nullptr;
    // Sets the caption and the menu states that depend on the game mode.
    void (*updateCaption)() = nullptr;
    // Shows the controls of one layout and hides those of the other.
    void (*setLayout)(int layout) = nullptr;
    // Gives the window the size of the layout and centres it on the screen.
    void (*placeWindow)(int layout) = nullptr;
    // Saves what the settings ask for at the end, frees the run's objects, ends the window.
    void (*shutDown)() = nullptr;
};
void InstallMainWindowActions(const MainWindowActions& actions);

// The installed actions; each does nothing until app/ installs it.
void DrawBoard();
void UpdateCaption();
void SetLayout(int layout);
void PlaceWindow(int layout);
void ShutDown();
