// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog that names the profile to save the settings under or to load them from, and
// whether that profile becomes the one loaded at start-up.

#include <string>

#include "platform/Dialog.h"
#include "settingsdialogs/SettingsProfiles.h"

class CSettingsProfileDlg : public ui::Dialog {
public:
    CSettingsProfileDlg();
    bool OnInitDialog() override;
    void OnOK() override;

    int SaveMode = 1;                 // 1 save, 0 load; set before the dialog is shown
    int DefaultAction = KeepDefault;  // what OK does to "DefaultName"
    std::string PendingDefaultName;   // the default profile once OK is pressed
    std::string ProfileName;          // the name in the combo box

private:
    void UpdateDefaultBox();
    bool ListHasEntryStartingWith(const std::string& prefix);
};
