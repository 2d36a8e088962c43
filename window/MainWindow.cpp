// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MainWindow.h"

// Passes requests on to functions registered at run time: each forwarder tests its own pointer in
// one shared table, so a call before installation does nothing.
ui::Dialog* MainWnd = nullptr;

namespace {

MainWindowActions installed;

}  // namespace

// Replaces the whole table, so an action left null here falls silent even if installed earlier.
void InstallMainWindowActions(const MainWindowActions& actions) { installed = actions; }

void DrawBoard() {
    if (installed.drawBoard) installed.drawBoard();
}

void UpdateCaption() {
    if (installed.updateCaption) installed.updateCaption();
}

void SetLayout(int layout) {
    if (installed.setLayout) installed.setLayout(layout);
}

void PlaceWindow(int layout) {
    if (installed.placeWindow) installed.placeWindow(layout);
}

void ShutDown() {
    if (installed.shutDown) installed.shutDown();
}
