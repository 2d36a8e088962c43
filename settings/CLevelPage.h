// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Уровень": the computer's playing level on a vertical slider, 0 at the top (high)
// and 100 at the bottom (low). The level changes when the slider is let go.

#include "settings/SettingsPage.h"

class CLevelPage : public SettingsPage {
public:
    CLevelPage();
    bool OnInitDialog() override;
};
