// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Доска": the side at the bottom (the person's against the computer, the side to
// move in a game of two people), the marks of the last move and of the king in check, and the
// sounds of the game.

#include "settingsdialogs/SettingsPage.h"

class CBoardPage : public SettingsPage {
public:
    CBoardPage();
    bool OnInitDialog() override;
};
