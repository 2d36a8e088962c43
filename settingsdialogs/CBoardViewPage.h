// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Эффекты": the board appearance, the highlight frames with their colours, and
// the interface scale taken at the next start.

#include "settingsdialogs/CColorComboBox.h"
#include "settingsdialogs/SettingsPage.h"

class CBoardViewPage : public SettingsPage {
public:
    CBoardViewPage();
    bool OnInitDialog() override;

private:
    CColorComboBox targetColours_;
    CColorComboBox startColours_;
};
