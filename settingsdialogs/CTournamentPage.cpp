// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CTournamentPage.h"

#include "engine/kestrune.h"
#include "res/resource.h"
#include "settings/EditValue.h"
#include "settings/OptionIndex.h"

CTournamentPage::CTournamentPage() : SettingsPage(IDD_PAGE_TOURNAMENT) {
    HandleEditChange(IDC_TP_COUNT,
                     [this] { ValidateOptionValue(*this, IDC_TP_COUNT, DefaultParticipants); });
    HandleUpDownDelta(IDC_TP_COUNT_SPIN, [this](int delta) {
        return StepOptionValue(*this, IDC_TP_COUNT, delta, DefaultParticipants);
    });
    BindCheckBox(IDC_TP_AUTOLOAD, AutoloadPostponedGame, {IDC_TP_AUTOLOAD_ASK});
    BindCheckBox(IDC_TP_AUTOLOAD_ASK, AskAutoloadPostponedGame);
    BindCheckBox(IDC_TP_ASK_OVERWRITE, AskOverwriteTournament);
}

bool CTournamentPage::OnInitDialog() {
    ShowEditValue(*this, IDC_TP_COUNT, Opt[DefaultParticipants]);
    ShowCheckBoxes();
    clock_.Show();
    return true;
}
