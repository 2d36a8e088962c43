// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question of the time control before a new game ("Новая игра", when the settings ask for
// it): OK keeps what was chosen as the settings' control, Cancel puts the settings back and no
// new game starts.

#include "platform/Dialog.h"
#include "settings/TimeControlFields.h"

class CTimeControlDlg : public ui::Dialog {
public:
    CTimeControlDlg();
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    TimeControlFields clock_{*this};
    int minutes_, increment_, ask_;  // the settings before the dialog
};

// Asks for the control of the new game; false when the user cancels.
bool AskTimeControlOfNewGame();
