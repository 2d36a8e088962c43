// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Эффекты": the board appearance and the highlight frames with their colours.

#include "settings/CColorComboBox.h"
#include "settings/SettingsPage.h"

class CBoardViewPage : public SettingsPage {
public:
    CBoardViewPage();
    bool OnInitDialog() override;

private:
    CColorComboBox targetColours_;
    CColorComboBox startColours_;
};
