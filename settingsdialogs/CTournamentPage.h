// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Турниры": the number of participants a new tournament starts with, loading the
// postponed game, asking before a tournament file is overwritten, and the clock of the games of
// a new tournament (none, one of the usual controls or another: minutes and increment).

#include "settings/TimeControlFields.h"
#include "settingsdialogs/SettingsPage.h"

class CTournamentPage : public SettingsPage {
public:
    CTournamentPage();
    bool OnInitDialog() override;

private:
    TimeControlFields clock_{*this, ClockSettings::NewTournament};
};
