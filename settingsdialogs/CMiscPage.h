// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Разное": the move list, the question before a game file is overwritten, the
// exit actions, and the list of holidays (shown only; choosing one changes nothing).

#include "settingsdialogs/SettingsPage.h"

class CMiscPage : public SettingsPage {
public:
    CMiscPage();
    bool OnInitDialog() override;
};
