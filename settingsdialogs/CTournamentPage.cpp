// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CTournamentPage.h"

#include "engine/kestrune.h"
#include "res/resource.h"
#include "settings/EditValue.h"
#include "settings/OptionIndex.h"
#include "settings/TimeControlFields.h"

CTournamentPage::CTournamentPage() : SettingsPage(IDD_PAGE_TOURNAMENT) {
    HandleEditChange(IDC_TP_COUNT,
                     [this] { ValidateOptionValue(*this, IDC_TP_COUNT, DefaultParticipants); });
    HandleUpDownDelta(IDC_TP_COUNT_SPIN, [this](int delta) {
        return StepOptionValue(*this, IDC_TP_COUNT, delta, DefaultParticipants);
    });
    BindCheckBox(IDC_TP_AUTOLOAD, AutoloadPostponedGame, {IDC_TP_AUTOLOAD_ASK});
    BindCheckBox(IDC_TP_AUTOLOAD_ASK, AskAutoloadPostponedGame);
    BindCheckBox(IDC_TP_ASK_OVERWRITE, AskOverwriteTournament);
    HandleSelChange(IDC_TP_CLOCK, [this] {
        const TimeControl control = TimeControlOfListIndex(GetComboBox(IDC_TP_CLOCK).GetCurSel());
        ProgramOpt.numbers[TournamentClockMinutes] = control.minutes;
        ProgramOpt.numbers[TournamentClockIncrement] = control.increment;
    });
}

bool CTournamentPage::OnInitDialog() {
    ShowEditValue(*this, IDC_TP_COUNT, Opt[DefaultParticipants]);
    ShowCheckBoxes();
    ui::ComboBox clock = GetComboBox(IDC_TP_CLOCK);
    for (int i = 0; i <= static_cast<int>(kTimeControlPresets.size()); ++i)
        clock.AddString(TimeControlText(TimeControlOfListIndex(i)));
    // A profile may hold another control: it stays until one of the list is chosen.
    const int index = TimeControlListIndex(NewTournamentTimeControl());
    clock.SetCurSel(index);
    return true;
}
