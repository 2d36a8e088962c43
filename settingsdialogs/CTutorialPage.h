// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings page "Обучение": the lesson and diagram the tutorial opens at, what it remembers on
// leaving, fast navigation and saving the game first. While the tutorial runs the page only
// shows its values.

#include "settingsdialogs/SettingsPage.h"

class CTutorialPage : public SettingsPage {
public:
    CTutorialPage();
    bool OnInitDialog() override;

private:
    void OnLessonChanged();
};
