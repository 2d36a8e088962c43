// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShutDown.h"

#include "app/CChessDlg.h"
#include "engine/kestrune.h"
#include "files/SaveGameFiles.h"
#include "game/ExternalOpponent.h"
#include "game/GameState.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "settingsdialogs/SettingsCommands.h"
#include "tournament/TournamentState.h"
#include "tutorial/TutorialIndex.h"

void app::ShutDown() {
    // 1. With Opt[SaveSettingsOnExit] set, the settings are saved as the profile "Автосохранение".
    SaveSettingsAtExit();
    // 2. Not in the tutorial: the board holds a diagram, and the game was saved on entering.
    if (Opt[SavePositionOnExit] != 0 && GameMode != GameModeTutorial) SaveGameUnderItsName();
    // 3. The run's objects are freed; an external engine ends.
    EndExternalOpponent();
    StepRecords.clear();
    ParticipantNames.fill(std::string());
    FreeTutorialIndex();
    // 4.
    if (MainDlg) MainDlg->EndDialog(IDOK);
}
