// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MainWindow.h"

ui::Dialog* MainWnd = nullptr;
