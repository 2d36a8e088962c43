// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/SettingsCommands.h"

#include <algorithm>

#include "engine/kestrune.h"
#include "game/StepRecords.h"
#include "res/resource.h"
#include "settingsdialogs/COpponentDlg.h"
#include "settingsdialogs/CSettingsDlg.h"
#include "settingsdialogs/CSettingsProfileDlg.h"
#include "settings/OptionIndex.h"
#include "settings/ProgramOptions.h"
#include "settingsdialogs/SettingsProfiles.h"
#include "window/MainWindow.h"

namespace {

// The settings as they were when the settings dialog opened.
struct SettingsSnapshot {
    int options[OptionCount];
    // Deep_Look lives outside Opt, so copying the array alone would not bring it back.
    int level;
    ProgramOptions program;
};

SettingsSnapshot TakeSnapshot() {
    SettingsSnapshot snapshot;
    std::copy(Opt, Opt + OptionCount, snapshot.options);
    snapshot.level = Deep_Look;
    snapshot.program = ProgramOpt;
    return snapshot;
}

// Puts the snapshot back; the move records follow the half-move limit.
void RestoreSnapshot(const SettingsSnapshot& snapshot) {
    // Read before the copy below overwrites it: this is the limit the move records are sized for
    // now.
    const int pageLimit = Opt[MaxHalfMoves];
    std::copy(snapshot.options, snapshot.options + OptionCount, Opt);
    Deep_Look = snapshot.level;
    ProgramOpt = snapshot.program;
    // With a limit of 300 at opening and 400 set in the dialog, this calls ResizeStepRecords(400,
    // 300); equal limits leave the records alone.
    if (Opt[MaxHalfMoves] != pageLimit) ResizeStepRecords(pageLimit, Opt[MaxHalfMoves]);
}

// Runs the profile dialog in the given mode; true when it ended with OK.
bool AskForProfile(int saveMode, CSettingsProfileDlg& dialog) {
    dialog.SaveMode = saveMode;
    return dialog.RunModal() == IDOK;
}

}  // namespace

// The pages write into the live settings at once, so OK has nothing left to apply and any other
// result must undo those writes from the snapshot.
void SettingsCommand() {
    const SettingsSnapshot snapshot = TakeSnapshot();
    CSettingsDlg dialog;
    if (dialog.RunModal() != IDOK) RestoreSnapshot(snapshot);
    DrawBoard();
}

// Only ProgramOpt is copied and put back; a change to Opt or Deep_Look would outlast Cancel here.
void OpponentCommand() {
    const ProgramOptions before = ProgramOpt;
    COpponentDlg dialog;
    if (dialog.RunModal() != IDOK) ProgramOpt = before;
}

void SaveSettingsCommand() {
    CSettingsProfileDlg dialog;
    if (AskForProfile(1, dialog))
        TransferSettings(dialog.ProfileName, Direction::Save,
                         static_cast<DefaultAction>(dialog.DefaultAction));
}

void LoadSettingsCommand() {
    CSettingsProfileDlg dialog;
    // Leaving here keeps the current settings and skips the redraw.
    if (!AskForProfile(0, dialog)) return;
    TransferSettings(dialog.ProfileName, Direction::Load,
                     static_cast<DefaultAction>(dialog.DefaultAction));
    DrawBoard();
}

// Exit saves reuse one profile name, and MakeDefault lets LoadDefaultSettings find that profile at
// the next start.
void SaveSettingsAtExit() {
    if (Opt[SaveSettingsOnExit] != 0)
        TransferSettings(AutosaveProfileName, Direction::Save, MakeDefault);
}
