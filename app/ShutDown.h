// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the program after the save question of LeaveGame was answered.

#include "window/MainWindow.h"

namespace app {

// Saves what the settings ask for, frees the run's objects and ends the main window with OK.
void ShutDown();

}  // namespace app
