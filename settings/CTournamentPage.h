// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Турниры": the number of participants a new tournament starts with, loading the
// postponed game and asking before a tournament file is overwritten.

#include "settings/SettingsPage.h"

class CTournamentPage : public SettingsPage {
public:
    CTournamentPage();
    bool OnInitDialog() override;
};
