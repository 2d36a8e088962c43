// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Превращение": asking for the promotion piece, the default piece and whether a
// piece picked becomes the default, for White and for Black.

#include "settingsdialogs/SettingsPage.h"

class CPromotionPage : public SettingsPage {
public:
    CPromotionPage();
    bool OnInitDialog() override;
};
