// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CTimeControlDlg.h"

#include "res/resource.h"
#include "settings/ProgramOptions.h"
#include "settings/SettingsHelpTopics.h"

// Runs a dialog over the time control options in ProgramOpt: the constructor copies three of them
// before it is shown, and cancelling writes the copies back.
CTimeControlDlg::CTimeControlDlg()
    : Dialog(IDD_TIME_CONTROL), minutes_(ProgramOpt.numbers[ClockMinutes]),
      increment_(ProgramOpt.numbers[ClockIncrement]), ask_(ProgramOpt.numbers[AskTimeControl]) {
    SetTimeControlHelpTopics(*this);
}

bool CTimeControlDlg::OnInitDialog() {
    clock_.Show();
    return true;
}

// An option changed in place by this dialog needs a copy taken in the constructor and restored
// here, or its change outlives Cancel.
void CTimeControlDlg::OnCancel() {
    ProgramOpt.numbers[ClockMinutes] = minutes_;
    ProgramOpt.numbers[ClockIncrement] = increment_;
    ProgramOpt.numbers[AskTimeControl] = ask_;
    Dialog::OnCancel();
}

bool AskTimeControlOfNewGame() { return CTimeControlDlg().RunModal() == IDOK; }
