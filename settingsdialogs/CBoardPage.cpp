// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CBoardPage.h"

#include "res/resource.h"
#include "settings/ProgramOptions.h"

// Binds five check boxes to program settings in the constructor; their current state is shown only
// in OnInitDialog, so a new box needs just one more binding here.
CBoardPage::CBoardPage() : SettingsPage(IDD_PAGE_BOARD) {
    BindProgramCheckBox(IDC_BD_OWN_SIDE, OwnSideAtBottom);
    BindProgramCheckBox(IDC_BD_TURN_EACH_MOVE, TurnAfterEachMove);
    BindProgramCheckBox(IDC_BD_SHOW_LAST_MOVE, ShowLastMove);
    BindProgramCheckBox(IDC_BD_SHOW_CHECK, ShowCheck);
    BindProgramCheckBox(IDC_BD_SOUNDS, Sounds);
}

bool CBoardPage::OnInitDialog() {
    ShowCheckBoxes();
    return true;
}
