// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Правила": whether threefold repetition and fifty moves end a game at once or
// give the right to claim a draw, and the clock of a new game.

#include "settingsdialogs/SettingsPage.h"
#include "settings/TimeControlFields.h"

class CRulesPage : public SettingsPage {
public:
    CRulesPage();
    bool OnInitDialog() override;

private:
    TimeControlFields clock_{*this};
};
