// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Уровень": the computer's playing level on a vertical slider with four stops,
// master (0) at the top and low (150) at the bottom. The level changes when the slider is let go.

#include "settingsdialogs/SettingsPage.h"

class CLevelPage : public SettingsPage {
public:
    CLevelPage();
    bool OnInitDialog() override;
};
