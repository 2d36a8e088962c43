// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Турниры": the number of participants a new tournament starts with, loading the
// postponed game, asking before a tournament file is overwritten, and the clock of the games of
// a new tournament (one of the usual controls, or none).

#include "settingsdialogs/SettingsPage.h"

class CTournamentPage : public SettingsPage {
public:
    CTournamentPage();
    bool OnInitDialog() override;
};
