// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CRulesPage.h"

#include "res/resource.h"
#include "settings/ProgramOptions.h"

CRulesPage::CRulesPage() : SettingsPage(IDD_PAGE_RULES) {
    HandleCommand(IDC_RU_DRAW_AUTOMATIC, [] { ProgramOpt.numbers[DrawClaims] = 0; });
    HandleCommand(IDC_RU_DRAW_ON_CLAIM, [] { ProgramOpt.numbers[DrawClaims] = 1; });
}

bool CRulesPage::OnInitDialog() {
    const bool onClaim = ProgramOpt.numbers[DrawClaims] != 0;
    GetButton(IDC_RU_DRAW_AUTOMATIC).SetCheck(onClaim ? 0 : 1);
    GetButton(IDC_RU_DRAW_ON_CLAIM).SetCheck(onClaim ? 1 : 0);
    clock_.Show();
    return true;
}
