// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Ходы": taking back and cancelling with their holiday restriction, the half-move
// limit (which changes Opt[MaxHalfMoves] and the move records while it is edited), and automatic
// saving.

#include "settingsdialogs/SettingsPage.h"

class CMovesPage : public SettingsPage {
public:
    CMovesPage();
    bool OnInitDialog() override;

private:
    void OnLimitArrow(int delta);
    void OnLimitChanged();

    int TypedChange = 1;  // 0 while an arrow, not the keyboard, changes the limit
    int LimitBefore = 0;  // the limit before the change in progress
};
